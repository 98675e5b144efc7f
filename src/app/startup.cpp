#include "app/startup.h"

#include "app/heartbeat.h"
#include "app/qt_language.h"

#include "activities/main_window.h"
#include "app/task_root.h"
#include "core/audio_module.h"
#include "core/first_paint_probe.h"
#include "core/key_state.h"
#include "core/messages_qt.h"
#include "core/pacing.h"
#include "core/press_hold.h"
#include "core/program_info.h"
#include "core/window_guard.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/startup_trace.h"
#include "core/state.h"
#include "help/help_desk.h"
#include "tasks/wr_ini.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>

namespace {
const QString ICONA_PROGRAMMA = QStringLiteral(":/pictures/icona.svg");

// The folder of the type folders: see task_root.h for the order. A folder named by the option or
// the environment that cannot be made is named on stderr: a message box would stop the children
// at every start.
QString Cartella_Dei_Compiti(const OpzioniAvvio& opzioni, const QString& programma)
{
    QString utente = opzioni.cartella_utente;
    if (utente.isEmpty()) {
        // The generic data folder, not the per-application one: that one follows the executable's
        // name, so a renamed or test build would look for the tasks elsewhere.
        const QString dati = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (!dati.isEmpty())
            utente = dati + QLatin1Char('/') + TITOLO_PROGRAMMA;
    }
    const LuoghiCompiti luoghi{opzioni.compiti_opzione, opzioni.compiti_ambiente, QDir::currentPath(), programma,
                               utente};
    const SceltaCompiti esito = Scegli_Cartella_Compiti(luoghi, Prepara_Cartella_Compiti);
    for (const QString& scartata : esito.scartate)
        qWarning().noquote() << Avviso_Cartella_Scartata(scartata, esito.scelta.cartella);
    return esito.scelta.cartella;
}
} // namespace

bool Schermo_Sufficiente(int larghezza)
{
    return larghezza >= LARGHEZZA_MINIMA;
}

Programma::Programma()
    : m_pacing_proprio(std::make_unique<RealPacing>()),
      m_audio_proprio(std::make_unique<AudioModulo>(Cartelle_Modulo_Audio(QCoreApplication::applicationDirPath()))),
      m_pacing(*m_pacing_proprio),
      m_audio(*m_audio_proprio)
{
}

Programma::Programma(PacingService& pacing, AudioDevice& audio, Messaggi* messaggi, const StatoTastiera* tastiera)
    : m_pacing(pacing), m_audio(audio), m_messaggi(messaggi), m_tastiera(tastiera)
{
}

Programma::~Programma()
{
    // The main window goes first: it still plays and reads the state while it closes.
    m_guardia.reset();
    m_form1.reset();
    m_tenuta.reset();
    if (m_suoni)
        m_suoni->rilascia();
}

bool Programma::Avvio(const OpzioniAvvio& opzioni)
{
    installFirstPaintProbe(true);
    installHeartbeat();
    // Every window without one of its own, the about window's picture and the error box below.
    QApplication::setWindowIcon(QIcon(ICONA_PROGRAMMA));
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
    m_sequenza = std::make_unique<SequenzaCasuale>(
        m_pacing, opzioni.fonte_casuale ? opzioni.fonte_casuale : Fonte_Di_Sistema());

    const QString programma = opzioni.cartella_programma.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                   : opzioni.cartella_programma;
    m_ini = std::make_unique<WRini>(programma);
    if (!m_messaggi) {
        m_messaggi_propri = std::make_unique<MessaggiQt>();
        m_messaggi = m_messaggi_propri.get();
    }
    if (!m_tastiera) {
        m_tastiera_propria = std::make_unique<StatoTastieraQt>();
        m_tastiera = m_tastiera_propria.get();
    }
    m_servizi = std::make_unique<Servizi>(Servizi{m_pacing, *m_suoni, *m_sequenza, *m_ini, *m_messaggi, *m_tastiera});
    m_stato = std::make_unique<Stato>();
    m_stato->Cartella_Compiti = Cartella_Dei_Compiti(opzioni, programma);
    m_stato->Cartella_Figure = m_stato->Cartella_Compiti;
    m_stato->Lavagna = opzioni.lavagna;
    m_tenuta = std::make_unique<PressioneProlungata>(
        opzioni.lavagna, opzioni.tempo_tenuta ? opzioni.tempo_tenuta() : Tempo_Tenuta_Reale());
    if (!opzioni.risultati.isEmpty())
        m_stato->Cartella_Registro = QDir(opzioni.risultati).absolutePath() + QLatin1Char('/');

    m_aiuto = std::make_unique<Aiuto>(m_stato->Cartella_Compiti);
    m_form1 = std::make_unique<Form1>(*m_stato, *m_servizi, *m_aiuto);
    Segna_Passo("form1");
    if (m_messaggi_propri)
        m_messaggi_propri->setGenitore(m_form1.get());
    m_guardia = std::make_unique<GuardiaFinestre>(*m_form1);
    // Before any input is handled, after the first screen: Qt's own Italian texts (the text
    // boxes' menus) and the sound system.
    QObject::connect(m_form1.get(), &Form1::Primo_Disegno, m_form1.get(), [this] {
        Usa_Testi_Qt_Italiani();
        m_audio.prepara();
    }, Qt::SingleShotConnection);
    m_form1->Form_Load();
    Segna_Passo("form-load");
    return true;
}
