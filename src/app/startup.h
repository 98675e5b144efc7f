#pragma once

#include <QString>
#include <functional>
#include <memory>

class Aiuto;
class AudioDevice;
class Form1;
class PacingService;
class SequenzaCasuale;
class Suoni;
class WRini;
struct Servizi;
struct Stato;

inline const QString MESSAGGIO_SCHERMO =
    QStringLiteral("Spiacente,\r\nper il corretto funzionamento del programma è necessaria\r\n"
                   "una risoluzione di schermo minima di 800x600 pixel!");
constexpr int LARGHEZZA_MINIMA = 800;

// Only the width decides; the height is not tested.
bool Schermo_Sufficiente(int larghezza);

struct OpzioniAvvio
{
    int larghezza_schermo = -1;   // -1: the primary screen's
    QString cartella_programma;   // empty: the folder of the executable
    QString cartella_utente;      // the user's data folder for the program; empty: the standard one
    QString compiti_opzione;      // --compiti: the folder of the type folders; empty when not given
    QString compiti_ambiente;     // the same from the environment; empty when not set
    std::function<void(const QString&)> mostra_errore; // empty: an error message box
};

// The program: its services, its state and its windows, from start-up to shutdown. The one place
// that sees every part of the program and wires them together.
class Programma
{
public:
    Programma();                                   // the real clock and sound device
    Programma(PacingService& pacing, AudioDevice& audio); // injected, for tests
    ~Programma();

    // `Avvio`. False when the program must end at once (the screen is too narrow).
    bool Avvio(const OpzioniAvvio& opzioni = {});

    Stato& stato() { return *m_stato; }
    Suoni& suoni() { return *m_suoni; }
    Form1* finestra() { return m_form1.get(); }

private:
    std::unique_ptr<PacingService> m_pacing_proprio;
    std::unique_ptr<AudioDevice> m_audio_proprio;
    PacingService& m_pacing;
    AudioDevice& m_audio;
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<SequenzaCasuale> m_sequenza;
    std::unique_ptr<WRini> m_ini;
    std::unique_ptr<Servizi> m_servizi;
    std::unique_ptr<Stato> m_stato;
    std::unique_ptr<Aiuto> m_aiuto; // the one guide window and the credits, for every window
    std::unique_ptr<Form1> m_form1;
};
