#pragma once

#include <QObject>
#include <functional>

class Bastelli;
class CasellaRisposta;
class EditorCompiti;
class EsercizioQuadrati;
class Foglio;
class Riscontro;
class SchedeAttivita;
struct Servizi;
struct Stato;

// The first half of every activity's set-up: the sheet cleared of the last exercise and drawn
// anew, the tabs coloured, the task folder chosen. The second half, the activity's own, is the
// caller's; so loading a task sets the sheet up without choosing another task.
class PreparaFoglio : public QObject
{
    Q_OBJECT
public:
    struct Parti
    {
        Foglio& foglio;
        Bastelli& bastelli;
        CasellaRisposta& Text1;
        Riscontro& riscontro;
        EsercizioQuadrati& quadrati;
        EditorCompiti& editor;
        SchedeAttivita& schede;
    };
    PreparaFoglio(Stato& stato, Servizi& servizi, Parti parti);

    // The sheet set up for activity `Index`, then `imposta` sets the activity itself up on it, then
    // the tally is drawn again. `Canc` forgets the task on the sheet. False, with nothing done,
    // while another set-up (or the squares' solution drawing) runs: events run inside them.
    bool Imposta(int Index, bool Canc, const std::function<void()>& imposta);

    // How many times the sheet was set up: who lets events run can tell whether its exercise is
    // still the one shown.
    int Impostazioni_Foglio() const { return m_impostazioni; }

    // `Avvio_Completato`: the first activity was set up at start-up; every later set-up sounds.
    bool Avvio_Completato() const { return m_avvio_completato; }
    void Segna_Avvio_Completato() { m_avvio_completato = true; }

signals:
    // The Edit button of the rod box shows while the tasks are up, and the editor is still on.
    void Editor_Disponibile(bool disponibile);

private:
    void Pulisci_Foglio(int Index, bool Canc);

    Stato& m_stato;
    Servizi& m_servizi;
    Parti m_parti;
    int m_impostazioni = 0;
    bool m_avvio_completato = false;
};
