#pragma once

#include <QObject>

class AttivitaCompiti;
class Blocco;
class CasellaRisposta;
class EditorCompiti;
class EsercizioQuadrati;
class Foglio;
class PreparaFoglio;
class SchedeAttivita;
struct Servizi;
struct Stato;

// `Scelta`: the one path through which every change or repetition of an activity passes. It asks
// the lock, sets the sheet up and then the chosen activity on it.
class SceltaAttivita : public QObject
{
    Q_OBJECT
public:
    struct Parti
    {
        Foglio& foglio;
        CasellaRisposta& Text1;
        EsercizioQuadrati& quadrati;
        SchedeAttivita& schede;
        PreparaFoglio& preparazione;
        AttivitaCompiti& compiti;
        EditorCompiti& editor;
        Blocco& blocco;
    };
    SceltaAttivita(Stato& stato, Servizi& servizi, Parti parti);

    // `Canc` forgets the task on the sheet. Refused under the lock; does nothing while another
    // set-up runs, or when the teacher keeps the editor's unsaved work. True when it went on.
    bool Scelta(int Index, bool Canc);
    // A type button clicked: under the lock no type stays chosen, and the change is refused.
    void Tipo_Click(int Index);

signals:
    // Free building wants the rod box shown.
    void Box_Richiesto();

private:
    void imposta_attivita(int Index);

    Stato& m_stato;
    Servizi& m_servizi;
    Parti m_parti;
};
