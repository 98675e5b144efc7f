#pragma once

#include <QString>
#include <functional>
#include <memory>

class Aiuto;
class AudioDevice;
class Form1;
class GuardiaFinestre;
class Messaggi;
class MessaggiQt;
class PacingService;
class PressioneProlungata;
class TempoTenuta;
class SequenzaCasuale;
class StatoTastiera;
class Suoni;
class WRini;
struct Servizi;
struct Stato;

inline const QString MESSAGGIO_SCHERMO =
    QStringLiteral("Spiacente,\r\nper il corretto funzionamento del programma è necessaria\r\n"
                   "una risoluzione di schermo minima di 800x600 pixel!");
constexpr int LARGHEZZA_MINIMA = 800;

// Set to anything but "0", the same as `--lavagna`.
inline constexpr char VARIABILE_LAVAGNA[] = "BASTELLI_LAVAGNA";

// Only the width decides; the height is not tested.
bool Schermo_Sufficiente(int larghezza);

struct OpzioniAvvio
{
    int larghezza_schermo = -1;   // -1: the primary screen's
    QString cartella_programma;   // empty: the folder of the executable
    QString cartella_utente;      // the user's data folder for the program; empty: the standard one
    QString compiti_opzione;      // --compiti: the folder of the type folders; empty when not given
    QString compiti_ambiente;     // the same from the environment; empty when not set
    QString risultati;            // --risultati, else the environment: holds the class record; empty: the task folder
    QString scala_opzione;        // --scala as written, checked before the application exists; null when not given
    bool lavagna = false;         // --lavagna, else the environment: at the interactive whiteboard
    std::function<void(const QString&)> mostra_errore; // empty: an error message box
    std::function<quint64()> fonte_casuale;            // where sequences start; empty: the system's
    std::function<std::unique_ptr<TempoTenuta>()> tempo_tenuta; // the hold's clock; empty: real time
};

// The program: its services, its state and its windows, from start-up to shutdown. The one place
// that sees every part of the program and wires them together.
class Programma
{
public:
    Programma(); // the real clock, sound device, message boxes and keyboard
    // Injected, for tests; without message boxes or keyboard, the real ones.
    Programma(PacingService& pacing, AudioDevice& audio, Messaggi* messaggi = nullptr,
              const StatoTastiera* tastiera = nullptr);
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
    // Made at start-up, once the application runs: both need it.
    std::unique_ptr<MessaggiQt> m_messaggi_propri;
    std::unique_ptr<StatoTastiera> m_tastiera_propria;
    Messaggi* m_messaggi = nullptr;
    const StatoTastiera* m_tastiera = nullptr;
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<SequenzaCasuale> m_sequenza;
    std::unique_ptr<WRini> m_ini;
    std::unique_ptr<Servizi> m_servizi;
    std::unique_ptr<Stato> m_stato;
    std::unique_ptr<Aiuto> m_aiuto; // the one guide window and the credits, for every window
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<GuardiaFinestre> m_guardia; // no window of ours stays minimised
    std::unique_ptr<PressioneProlungata> m_tenuta; // a pen's or a finger's hold is the right button
};
