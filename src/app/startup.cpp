#include "app/startup.h"

#include "activities/main_window.h"
#include "core/audio_device_qt.h"
#include "core/first_paint_probe.h"
#include "core/messages_qt.h"
#include "core/pacing.h"
#include "core/program_info.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "tasks/wr_ini.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

bool Schermo_Sufficiente(int larghezza)
{
    return larghezza >= LARGHEZZA_MINIMA;
}

Programma::Programma()
    : m_pacing_proprio(std::make_unique<RealPacing>()),
      m_audio_proprio(std::make_unique<QtAudioDevice>()),
      m_pacing(*m_pacing_proprio),
      m_audio(*m_audio_proprio)
{
}

Programma::Programma(PacingService& pacing, AudioDevice& audio) : m_pacing(pacing), m_audio(audio) {}

Programma::~Programma()
{
    // The main window goes first: it still plays and reads the state while it closes.
    m_form1.reset();
    if (m_suoni)
        m_suoni->rilascia();
}

bool Programma::Avvio(const OpzioniAvvio& opzioni)
{
    installFirstPaintProbe();
    int larghezza = opzioni.larghezza_schermo;
    if (larghezza < 0 && QGuiApplication::primaryScreen())
        larghezza = QGuiApplication::primaryScreen()->geometry().width();
    if (!Schermo_Sufficiente(larghezza)) {
        if (opzioni.mostra_errore) {
            opzioni.mostra_errore(MESSAGGIO_SCHERMO);
        } else {
            MessaggiQt().Messaggio(IconaMessaggio::Errore, MESSAGGIO_SCHERMO, {Risposta::Ok});
        }
        return false;
    }

    m_suoni = std::make_unique<Suoni>(m_audio, m_pacing);
    m_suoni->carica();
    m_sequenza = std::make_unique<SequenzaCasuale>(m_pacing);

    QString programma = opzioni.cartella_programma.isEmpty() ? QCoreApplication::applicationDirPath()
                                                             : opzioni.cartella_programma;
    if (!programma.endsWith(QLatin1Char('/')))
        programma += QLatin1Char('/');
    m_ini = std::make_unique<WRini>(programma);
    m_servizi = std::make_unique<Servizi>(Servizi{m_pacing, *m_suoni, *m_sequenza, *m_ini});
    m_stato = std::make_unique<Stato>();
    m_stato->Cartella_Programma = programma;
    m_stato->Cartella_Figure = programma + QStringLiteral("Figure/");
    Prepara_Cartella(m_stato->Cartella_Figure);

    m_form1 = std::make_unique<Form1>(*m_stato, *m_servizi);
    m_form1->Form_Load();
    return true;
}
