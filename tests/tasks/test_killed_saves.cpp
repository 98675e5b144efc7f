// A save killed (SIGKILL) between any two of its system calls, over an existing task and as a new
// one: every task in the folder is whole, the old task or the new one, a new task is there whole
// or not at all, nothing else is listed as a task, and what the kill left behind keeps no later
// save from working.
#include "support/folder_files.h"
#include "support/task_fixture.h"
#include "support/task_saver_process.h"
#include "support/file_contents.h"
#include "support/test_registry.h"
#include "syscall_stops.h"
#include "tasks/task_folder.h"
#include "tasks/wr_ini.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/syscall.h>
#include <vector>

namespace {
// Made when first asked for: the task writer's own names are not there before main starts.
const QByteArray& Vecchio()
{
    static const QByteArray dati = Compito_Di_Prova(QStringLiteral("vecchio"), 3);
    return dati;
}
// Many times the old one, so a half-written file could never pass for either.
constexpr int BASTELLI_NUOVI = 300;
const QByteArray& Nuovo()
{
    static const QByteArray dati = Compito_Di_Prova(QStringLiteral("nuovo"), BASTELLI_NUOVI);
    return dati;
}
// Saved by another program into the same folder while ours looks for a free name.
const QByteArray& Altro()
{
    static const QByteArray dati = Compito_Di_Prova(QStringLiteral("altro"), 5);
    return dati;
}

enum class Caso { SOSTITUISCI, NUOVO, NOME_PRESO };

// Some machines know only the newer of these.
const std::vector<long> CHIAMATE_CHE_DANNO_UN_NOME{SYS_renameat2, SYS_linkat,
#ifdef SYS_renameat
                                                   SYS_renameat,
#endif
#ifdef SYS_rename
                                                   SYS_rename, SYS_link,
#endif
};

// The folder before the save: one task, which the save replaces or keeps.
struct Cartella
{
    QTemporaryDir dir;
    QString percorso() const { return dir.path() + QLatin1Char('/'); }
    QString primo() const { return percorso() + QStringLiteral("Fig_001.txt"); }
};

struct Fine
{
    int stato = -1;
    std::vector<long> chiamate; // in the order they were made
};

// Runs the helper's save under the tracer and kills it at the given stop (never: to the end).
// Returns the stops seen; the other program's task is saved at the first rename, when asked.
int Salva_Fino_A(const Cartella& c, Caso caso, int fermata_fatale, Fine* fine = nullptr)
{
    ProcessoTracciato p;
    const QString sopra = caso == Caso::SOSTITUISCI ? c.primo() : QString();
    const QString errore = p.avvia(Aiutante(), {"--segna", "sostituisci", sopra, c.percorso(), QString::number(BASTELLI_NUOVI)});
    if (!errore.isEmpty()) {
        qWarning("%s", qPrintable(errore));
        return -1;
    }
    bool preso = false;
    int fermate = 0;
    while (p.prossima_fermata()) {
        if (fine && p.entrata())
            fine->chiamate.push_back(p.chiamata());
        if (caso == Caso::NOME_PRESO && !preso && p.entrata() && p.chiamata() == SYS_renameat2) {
            preso = true;
            QFile f(c.percorso() + QStringLiteral("Fig_002.txt"));
            if (f.open(QIODevice::NewOnly))
                f.write(Altro());
        }
        if (++fermate == fermata_fatale) {
            p.uccidi();
            return fermate;
        }
    }
    if (fine)
        fine->stato = p.stato_finale();
    return fermate;
}
}

class TestKilledSaves : public QObject
{
    Q_OBJECT

private slots:
    void salvataggio_ucciso_data();
    void salvataggio_ucciso();
};

void TestKilledSaves::salvataggio_ucciso_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::newRow("over an existing task") << Caso::SOSTITUISCI;
    QTest::newRow("a new task") << Caso::NUOVO;
    QTest::newRow("a new task whose free name another program takes meanwhile") << Caso::NOME_PRESO;
}

void TestKilledSaves::salvataggio_ucciso()
{
    QFETCH(Caso, caso);
    // Where the new task goes when the save goes through.
    const QString nome_nuovo = caso == Caso::NOME_PRESO ? QStringLiteral("Fig_003.txt") : QStringLiteral("Fig_002.txt");

    // The whole save, to count its stops and see where it ends.
    int fermate = 0;
    {
        Cartella c;
        Scrivi_File(c.primo(), Vecchio());
        Fine fine;
        fermate = Salva_Fino_A(c, caso, -1, &fine);
        QCOMPARE(fine.stato, 0);
        // The data is on the disk before any name is given to it: after a power cut, too, the
        // task is the old one or the new one, never an empty file.
        const auto prima_di = [&fine](const std::vector<long>& quali) {
            return std::find_first_of(fine.chiamate.begin(), fine.chiamate.end(), quali.begin(), quali.end());
        };
        const auto nome = prima_di(CHIAMATE_CHE_DANNO_UN_NOME);
        QVERIFY(nome != fine.chiamate.end());
        QVERIFY(prima_di({SYS_fsync, SYS_fdatasync}) < nome);
        if (caso == Caso::SOSTITUISCI) {
            QCOMPARE(Elenca_Compiti(c.percorso()), QStringList{"Fig_001.txt"});
            QCOMPARE(Contenuto(c.primo()), Nuovo());
        } else {
            QCOMPARE(Contenuto(c.percorso() + nome_nuovo), Nuovo());
        }
    }
    // Dozens of system calls between the marks, or they do not hold the save.
    QVERIFY2(fermate > 20, qPrintable(QString::number(fermate)));

    for (int k = 1; k <= fermate; ++k) {
        Cartella c;
        Scrivi_File(c.primo(), Vecchio());
        QCOMPARE(Salva_Fino_A(c, caso, k), k);

        const QStringList compiti = Elenca_Compiti(c.percorso());
        const QString dove = QStringLiteral("killed at stop %1 of %2: %3").arg(k).arg(fermate).arg(compiti.join(' '));
        // The old task is there whole, or (when it was the one saved over) the new one.
        const QByteArray primo = Contenuto(c.primo());
        QVERIFY2(primo == Vecchio() || (caso == Caso::SOSTITUISCI && primo == Nuovo()), qPrintable(dove));
        WRini ini(c.percorso());
        QVERIFY2(Carica_Compito(ini, c.primo()).e_compito, qPrintable(dove));
        // Nothing but tasks is listed, each whole; the new one once at most.
        for (const QString& nome : compiti) {
            const QByteArray dati = Contenuto(c.percorso() + nome);
            if (nome == QLatin1String("Fig_002.txt") && caso == Caso::NOME_PRESO)
                QVERIFY2(dati == Altro(), qPrintable(dove));
            else if (nome != QLatin1String("Fig_001.txt"))
                QVERIFY2(nome == nome_nuovo && dati == Nuovo(), qPrintable(dove));
        }

        // Whatever the kill left behind stays out of the way of the next saves.
        const QByteArray dopo = Compito_Di_Prova(QStringLiteral("dopo"), 2);
        QVERIFY2(Salva_Compito(c.primo(), c.percorso(), dopo).riuscito(), qPrintable(dove));
        const EsitoSalvataggio nuovo = Salva_Compito({}, c.percorso(), dopo);
        QVERIFY2(nuovo.riuscito(), qPrintable(dove));
        QVERIFY2(!compiti.contains(QFileInfo(nuovo.percorso).fileName()), qPrintable(dove));
        QCOMPARE(Elenca_Compiti(c.percorso()), QStringList(compiti) << QFileInfo(nuovo.percorso).fileName());
        QCOMPARE(Contenuto(c.primo()), dopo);
    }
}

BASTELLI_TEST(TestKilledSaves)
#include "test_killed_saves.moc"
