// The tasks activity in the real main window, offscreen and on a real display (there with the
// pointer over the sheet, each step counted until the X server has the pixels), with 5,000 tasks
// in the type folder: opening the task list, loading a task of 2,000 rods onto the sheet, for the
// child and into the editor, and Enter for the next task, each against one 60 Hz frame. The typing
// effect and the sounds are off: waits return at once and the sound device plays nothing.
#include "bench_support.h"

#include "activities/main_window.h"
#include "activities/task_activity.h"
#include "app/startup.h"
#include "core/audio_device.h"
#include "core/input_codes.h"
#include "core/pacing.h"
#include "core/state.h"
#include "sheet/sheet.h"
#include "tasks/task_file.h"
#include "tasks/task_list.h"
#include "tasks/task_names.h"
#include "tasks/task_types.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace bench;

class BenchTaskWindow : public QObject
{
    Q_OBJECT
private slots:
    void compiti_in_finestra();
};

void BenchTaskWindow::compiti_in_finestra()
{
    QTemporaryDir dir;
    PacingSenzaAttese pacing;
    AudioMuto audio;
    Programma programma(pacing, audio);
    OpzioniAvvio opzioni;
    opzioni.larghezza_schermo = 1024;
    opzioni.cartella_programma = dir.path();
    QVERIFY(programma.Avvio(opzioni));
    Form1& f = *programma.finestra();
    Stato& stato = programma.stato();

    const QString cartella = Cartella_Tipo(stato.Cartella_Compiti, 0);
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
    for (int n = 1; n <= 5000; ++n)
        scrivi(cartella + Nome_Figura(n, ESTENSIONE_COMPITO), compito(4 + n % 20, {QStringLiteral("Compito %1").arg(n)}, 475));
    const QString grande = cartella + Nome_Figura(2500, ESTENSIONE_COMPITO);
    scrivi(grande, compito(2000, {QStringLiteral("Quanti bastelli?")}, 475));
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Opzione_Click(3);
    sullo_schermo();
    // Where a child's hand lies: Qt finds the widget under it after every change of the sheet.
    puntatore_su(*f.foglio());
    std::printf("  on %s%s\n", dove().constData(), su_display() ? ", the pointer over the sheet" : "");

    riporta("open the task list of 5,000 tasks (drawn)", mediana_us(
                31,
                [&] {
                    const QWidgetList prima = finestre_visibili();
                    f.Foglio_MouseUp(PULSANTE_DESTRO, 0, QPointF(200, 300));
                    if (su_display())
                        finestre_nuove_sullo_schermo(prima);
                    else
                        QCoreApplication::processEvents();
                },
                [&] {
                    f.lista()->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    sullo_schermo();
                }));

    f.compiti().Carica_Figura(grande);
    QCOMPARE(stato.Figura_Corrente.Percorso, grande);
    riporta("load a task of 2,000 rods onto the sheet (drawn)", mediana_us(31, [&] {
                stato.Compito_Risolto = true;
                f.compiti().Carica_Figura(grande);
                sullo_schermo();
            }));

    // The editor builds the rods as widgets; each load replaces the last one's.
    stato.Figura_Corrente.Modo_Edit = true;
    riporta("load a task of 2,000 rods into the editor (drawn)", mediana_us(9, [&] {
                f.compiti().Carica_Figura(grande);
                sullo_schermo();
            }));
    stato.Figura_Corrente.Modo_Edit = false;

    riporta("Enter: the next task of 5,000 (drawn)", mediana_us(31, [&] {
                stato.Compito_Risolto = true;
                f.Form_KeyUp(Qt::Key_Return, 0);
                sullo_schermo();
            }));

    // The editor's load grows with the rods and no faster: its time per rod from 500 to 4,000.
    stato.Figura_Corrente.Modo_Edit = true;
    for (const int rods : {500, 1000, 2000, 4000}) {
        const QString file = cartella + Nome_Figura(5000 + rods / 500, ESTENSIONE_COMPITO);
        scrivi(file, compito(rods, {QStringLiteral("Quanti bastelli?")}, 475));
        const double us = mediana_us(9, [&] {
            f.compiti().Carica_Figura(file);
            sullo_schermo();
        });
        std::printf("  editor load of %d rods: %.1f ms, %.2f us per rod\n", rods, us / 1000, us / rods);
    }
    stato.Figura_Corrente.Modo_Edit = false;
}

int main(int argc, char* argv[])
{
    return esegui<BenchTaskWindow>(argc, argv);
}
#include "bench_task_window.moc"
