// The first open of each window the first screen does not show, in a program just started,
// offscreen and on a real display (there until the new windows are mapped and the X server has
// their pixels): the print panel, the guide, the editor and the task list, each drawn, against one
// 60 Hz frame, and the guide's next opening. Every sample starts a program of its own, so each open
// is a first one.
#include "bench_support.h"

#include "activities/main_window.h"
#include "activities/task_activity.h"
#include "app/startup.h"
#include "controls/picture_button.h"
#include "core/audio_device.h"
#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/key_state.h"
#include "core/pacing.h"
#include "core/state.h"
#include "help/help_window.h"
#include "rodbox/print_panel.h"
#include "rodbox/rod_box.h"
#include "tasks/task_file.h"
#include "tasks/task_list.h"
#include "tasks/task_names.h"
#include "tasks/task_types.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

using namespace bench;

namespace {

// The editor's letter held, as a teacher holds it for Ctrl+click on Edit.
class TastieraEditor final : public StatoTastiera
{
public:
    bool Premuto(int tasto) const override { return tasto == TASTO_EDITOR; }
    bool Sblocco() const override { return false; }
};

// The median time of `apri`, each time in a program just started with `prima` done, up to the
// moment it is drawn.
double prima_apertura_us(const std::function<void(Form1&)>& prima, const std::function<void(Form1&)>& apri)
{
    std::vector<double> tempi;
    for (int i = 0; i < 9; ++i) {
        QTemporaryDir dir;
        PacingSenzaAttese pacing;
        AudioMuto audio;
        TastieraEditor tastiera;
        Programma programma(pacing, audio, nullptr, &tastiera);
        OpzioniAvvio opzioni;
        opzioni.larghezza_schermo = 1024;
        opzioni.cartella_programma = dir.path();
        if (!programma.Avvio(opzioni))
            return -1;
        Form1& f = *programma.finestra();
        if (su_display() && !QTest::qWaitForWindowExposed(&f))
            return -1;
        sullo_schermo();
        prima(f);
        sullo_schermo();
        const QWidgetList visibili = finestre_visibili();
        QElapsedTimer t;
        t.start();
        apri(f);
        if (su_display())
            finestre_nuove_sullo_schermo(visibili);
        else
            QCoreApplication::processEvents();
        tempi.push_back(t.nsecsElapsed() / 1000.0);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

void niente(Form1&) {}

void compiti(Form1& f)
{
    f.Opzione_Click(3);
}

} // namespace

class BenchFirstOpen : public QObject
{
    Q_OBJECT
private slots:
    void prime_aperture();
};

void BenchFirstOpen::prime_aperture()
{
    std::printf("  on %s\n", dove().constData());
    riporta("first open of the print panel (drawn)",
            prima_apertura_us(niente, [](Form1& f) { f.box()->stampa().Check1()->setChecked(true); }));
    riporta("first open of the guide, F1 (drawn)",
            prima_apertura_us(niente, [](Form1& f) { f.Form_KeyUp(Qt::Key_F1, 0); }));
    // Kept when closed: F1 again is a show and a scroll.
    riporta("F1 again after the guide was closed (drawn)", prima_apertura_us(
                [](Form1& f) {
                    f.Form_KeyUp(Qt::Key_F1, 0);
                    QCoreApplication::processEvents();
                    for (QWidget* finestra : QApplication::topLevelWidgets())
                        if (qobject_cast<frmHelp*>(finestra))
                            finestra->close();
                },
                [](Form1& f) { f.Form_KeyUp(Qt::Key_F1, 0); }));
    riporta("first open of the editor, Ctrl+M and Edit (drawn)", prima_apertura_us(compiti, [](Form1& f) {
                f.compiti().Edit_Rilasciato(true, PULSANTE_SINISTRO, CTRL);
            }));
    riporta("first open of the task list (drawn)", prima_apertura_us(compiti, [](Form1& f) {
                f.Foglio_MouseUp(PULSANTE_DESTRO, 0, QPointF(200, 300));
            }));
}

int main(int argc, char* argv[])
{
    return esegui<BenchFirstOpen>(argc, argv);
}
#include "bench_first_open.moc"
