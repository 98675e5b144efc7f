// `bastelli --genera`: the command line, the file it writes, and that file in the program.
#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "app/command_line.h"
#include "app/generate_command.h"
#include "support/editor_fixture.h"
#include "support/test_registry.h"
#include "tasks/task_generator.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Rows that spell the kind "forme" parse to 3, the same value used here to generate shapes tasks.
constexpr int TIPO_FORME = 3;

// What the editor writes for the generated task on this PC.
QByteArray Come_Salva_L_Editor(int tipo, int livello, quint32 seme)
{
    // The sheet is built only to measure the height of a line of text, which feeds
    // Componi_Compito. The expected bytes therefore follow this machine's fonts rather than a
    // fixed file.
    const Foglio foglio(nullptr);
    // Generation, the editor's figure and the composed bytes are chained the same way a save from
    // the editor would be, on an 800×540 sheet.
    return *Componi_Compito(Figura_In_Editor(Genera_Compito(tipo, livello, seme)->compito), QSize(800, 540),
                            foglio.Altezza_Testo(QStringLiteral("A")));
}
} // namespace

class TestGenerateCommand : public QObject
{
    Q_OBJECT

private slots:
    void command_line_data();
    void command_line();
    void writes_what_the_editor_saves_and_never_over_a_file();
    void the_seed_it_names_makes_the_same_task();
    void the_file_is_a_task_like_any_other_data();
    void the_file_is_a_task_like_any_other();
    void the_program_writes_it_without_a_screen();
};

void TestGenerateCommand::command_line_data()
{
    QTest::addColumn<QStringList>("argomenti");
    // An exit of -1 means no exit code: a generate request is returned instead. Exit 0 is help,
    // and exit 1 is an error.
    QTest::addColumn<int>("uscita"); // -1: a task is written
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("livello");
    // A qint64 holds every seed from 0 to 4294967295 and also -1, which marks a seed that was not
    // given.
    QTest::addColumn<qint64>("seme"); // -1: none given
    QTest::addColumn<QString>("testo"); // a part of what is printed

    const QString b = QStringLiteral("bastelli");
    QTest::newRow("kind, level and seed")
        << QStringList{b, "--genera", "Perimetri", "--livello", "2", "--seme", "48213", "a.txt"} << -1 << 0 << 2 << qint64(48213) << "";
    QTest::newRow("a kind in any letter case, no seed")
        << QStringList{b, "--genera", "forme", "--livello=3", "b.txt"} << -1 << 3 << 3 << qint64(-1) << "";
    // Options may come before --genera, and the kind matches in any letter case: "RAree" gives
    // kind 2.
    QTest::newRow("the largest seed")
        << QStringList{b, "--seme", "4294967295", "--genera", "RAree", "--livello", "1", "c.txt"} << -1 << 2 << 1 << qint64(4294967295) << "";
    QTest::newRow("an unknown kind")
        << QStringList{b, "--genera", "Cerchi", "--livello", "1", "a.txt"} << 1 << 0 << 0 << qint64(-1)
        << "Tipo di compito sconosciuto: \"Cerchi\". I tipi sono Perimetri, QAree, RAree e Forme.";
    QTest::newRow("no level") << QStringList{b, "--genera", "QAree", "a.txt"} << 1 << 0 << 0 << qint64(-1)
                              << "Manca il livello del compito: --livello 1, 2 o 3.";
    QTest::newRow("level 4") << QStringList{b, "--genera", "QAree", "--livello", "4", "a.txt"} << 1 << 0 << 0 << qint64(-1)
                             << "Livello non valido: \"4\". I livelli sono 1, 2 e 3.";
    QTest::newRow("level 0") << QStringList{b, "--genera", "QAree", "--livello", "0", "a.txt"} << 1 << 0 << 0 << qint64(-1)
                             << "Livello non valido: \"0\"";
    QTest::newRow("a level in words") << QStringList{b, "--genera", "QAree", "--livello", "due", "a.txt"} << 1 << 0 << 0
                                      << qint64(-1) << "Livello non valido: \"due\"";
    QTest::newRow("a negative seed") << QStringList{b, "--genera", "QAree", "--livello", "1", "--seme=-5", "a.txt"} << 1 << 0
                                     << 0 << qint64(-1)
                                     << "Seme non valido: \"-5\". Il seme è un numero intero da 0 a 4294967295.";
    // 4294967296 is one past the largest unsigned 32-bit value, so it is refused.
    QTest::newRow("a seed too large") << QStringList{b, "--genera", "QAree", "--livello", "1", "--seme", "4294967296", "a.txt"}
                                      << 1 << 0 << 0 << qint64(-1) << "Seme non valido: \"4294967296\"";
    QTest::newRow("a seed with letters") << QStringList{b, "--genera", "QAree", "--livello", "1", "--seme", "12a", "a.txt"}
                                         << 1 << 0 << 0 << qint64(-1) << "Seme non valido: \"12a\"";
    QTest::newRow("no file") << QStringList{b, "--genera", "QAree", "--livello", "1"} << 1 << 0 << 0 << qint64(-1)
                             << "Manca il file in cui scrivere il compito.";
    QTest::newRow("two files") << QStringList{b, "--genera", "QAree", "--livello", "1", "a.txt", "b.txt"} << 1 << 0 << 0
                               << qint64(-1) << "Argomento inatteso: b.txt";
    // With --genera last and no kind after it, the error text names the option.
    QTest::newRow("a kind not given") << QStringList{b, "--livello", "1", "--genera"} << 1 << 0 << 0 << qint64(-1) << "genera";
    QTest::newRow("a level without --genera") << QStringList{b, "--livello", "1"} << 1 << 0 << 0 << qint64(-1)
                                              << "--livello e --seme valgono solo insieme a --genera.";
    QTest::newRow("help names it") << QStringList{b, "--help"} << 0 << 0 << 0 << qint64(-1) << "--genera <tipo>";
}

void TestGenerateCommand::command_line()
{
    QFETCH(QStringList, argomenti);
    QFETCH(int, uscita);
    QFETCH(int, tipo);
    QFETCH(int, livello);
    QFETCH(qint64, seme);
    QFETCH(QString, testo);

    const RigaComando riga = Leggi_Riga_Comando(argomenti);
    QCOMPARE(riga.uscita.value_or(-1), uscita);
    QVERIFY2(riga.testo.contains(testo), qPrintable(riga.testo));
    // Its errors too are said without a screen; the help goes as it always went.
    QCOMPARE(riga.senza_schermo, uscita != 0);
    QCOMPARE(riga.su_errori, uscita == 1);
    // A generate request exists exactly when no exit code was set.
    QCOMPARE(bool(riga.genera), uscita == -1);
    if (!riga.genera)
        return;
    QCOMPARE(riga.genera->tipo, tipo);
    QCOMPARE(riga.genera->livello, livello);
    // An absent seed compares as -1, as in the rows.
    QCOMPARE(riga.genera->seme ? qint64(*riga.genera->seme) : -1, seme);
    // In each row that writes a task, the file name is the last argument.
    QCOMPARE(riga.genera->file, argomenti.last());
}

void TestGenerateCommand::writes_what_the_editor_saves_and_never_over_a_file()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("perimetro.txt"));
    // The arguments are kind, level, seed and path, mirroring the parsed command line.
    const EsitoGenera esito = Esegui_Genera({TIPO_PERIMETRI, 2, 48213, percorso});
    QCOMPARE(esito.uscita, 0);
    QVERIFY(!esito.su_errori);
    QCOMPARE(esito.testo, QStringLiteral("Compito generato: Perimetri, livello 2, seme 48213 (versione 1 del generatore).\n"
                                         "Scritto in: %1\n").arg(percorso));
    const QByteArray scritto = Contenuto(percorso);
    QCOMPARE(scritto, Come_Salva_L_Editor(TIPO_PERIMETRI, 2, 48213));
    // A new task's code and line ends, as the editor writes one.
    QVERIFY(scritto.endsWith("\r\n"));

    // Writing to an existing path gives exit 2, distinct from the command line's exit 1. The file
    // keeps its first bytes.
    const EsitoGenera di_nuovo = Esegui_Genera({TIPO_AREE_QUADRATI, 1, 3, percorso});
    QCOMPARE(di_nuovo.uscita, 2);
    QVERIFY(di_nuovo.su_errori);
    QCOMPARE(di_nuovo.testo, QStringLiteral("Il file %1 esiste già e resta com'è: scegli un altro nome.\n").arg(percorso));
    QCOMPARE(Contenuto(percorso), scritto);

    const QString manca = dir.filePath(QStringLiteral("manca/compito.txt"));
    const EsitoGenera senza_cartella = Esegui_Genera({TIPO_PERIMETRI, 1, 1, manca});
    QCOMPARE(senza_cartella.uscita, 2);
    QVERIFY(senza_cartella.testo.startsWith(QStringLiteral("Il compito non è stato scritto in %1: ").arg(manca)));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("manca"))));

    // A name the task list does not take is written all the same, and said.
    const EsitoGenera senza_txt = Esegui_Genera({TIPO_FORME, 1, 1, dir.filePath(QStringLiteral("compito"))});
    // A path without .txt still gives exit 0, with a warning at the end of the text.
    QCOMPARE(senza_txt.uscita, 0);
    QVERIFY(senza_txt.testo.endsWith(QStringLiteral("Il programma elenca come compiti solo i file che finiscono in .txt.\n")));
}

// Without a seed one is chosen, and named: given again, it makes the same task.
void TestGenerateCommand::the_seed_it_names_makes_the_same_task()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("a.txt"));
    const EsitoGenera esito = Esegui_Genera({TIPO_AREE_RETTANGOLI, 3, std::nullopt, percorso});
    QCOMPARE(esito.uscita, 0);
    // The seed is read back from the printed line. "seme 48213 (versione" captures 48213, and the
    // trailing space keeps the match to whole numbers.
    const QRegularExpressionMatch seme = QRegularExpression(QStringLiteral("seme ([0-9]+) ")).match(esito.testo);
    QVERIFY2(seme.hasMatch(), qPrintable(esito.testo));
    QCOMPARE(Contenuto(percorso), Come_Salva_L_Editor(TIPO_AREE_RETTANGOLI, 3, seme.captured(1).toUInt()));
}

void TestGenerateCommand::the_file_is_a_task_like_any_other_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<quint32>("seme");
    // The rows cover every kind and include the largest seed, 4294967295.
    QTest::newRow("a perimeter") << TIPO_PERIMETRI << 3 << quint32(48213);
    QTest::newRow("a square's area") << TIPO_AREE_QUADRATI << 3 << quint32(2);
    QTest::newRow("a rectangle's area") << TIPO_AREE_RETTANGOLI << 2 << quint32(40);
    QTest::newRow("a shape's name") << TIPO_FORME << 1 << quint32(5);
    QTest::newRow("a count of sides") << TIPO_FORME << 3 << quint32(4294967295U);
}

// Written by --genera into a type folder, the task shows in the tasks tab and in the editor as any
// task of the folder, and a save that changed nothing writes the same bytes back.
void TestGenerateCommand::the_file_is_a_task_like_any_other()
{
    QFETCH(int, tipo);
    QFETCH(int, livello);
    QFETCH(quint32, seme);
    ProvaEditor e;
    // The file is the only task in its kind's folder, so the tab should show it at once.
    const QString percorso = e.c.Cartella(tipo) + QStringLiteral("generato.txt");
    QCOMPARE(Esegui_Genera({tipo, livello, seme, percorso}).uscita, 0);
    const QByteArray scritto = Contenuto(percorso);
    const Compito atteso = Leggi_Compito_Da_Byte(scritto);

    // The child's view: the only task of its type, drawn, with its answer box.
    e.c.Apri_Compiti();
    // Kind 0 needs no click. Other kinds are chosen with their Tipo button.
    if (tipo != 0)
        QTest::mouseClick(e.f().Tipo(tipo), Qt::LeftButton);
    Stato& s = e.s();
    QCOMPARE(s.Figura_Corrente.Percorso, percorso);
    QCOMPARE(s.Figura_Corrente.Soluzione, atteso.Soluzione_Attesa());
    QVERIFY(!s.Compito_Risolto);
    const QImage foglio = e.f().foglio()->Immagine();
    // Each rod's centre pixel on the drawn sheet must have the colour for its length. A rod of
    // length 5 uses Colori_Bastelli[4].
    for (const RecordBastello& r : atteso.bastelli)
        QCOMPARE(foglio.pixelColor(r.pixel().center()), s.Colori_Bastelli[size_t(r.lunghezza() - 1)]);
    QVERIFY(e.f().Text1()->isVisible());
    QCOMPARE(e.f().Text1()->geometry(), Posto_Casella_Risposta(*atteso.soluzione));
    // The answer is typed in lower case and still solves the task, scoring one.
    QTest::keyClicks(e.f().Text1(), atteso.Soluzione_Attesa().toLower());
    QVERIFY(s.Compito_Risolto);
    QCOMPARE(e.f().riscontro()->Punteggio, Punteggio_Lista{1});

    // The teacher's view: movable rods and the lines, saved back as they were.
    e.Clic_Edit();
    std::vector<QRect> rods;
    for (const Bastello* b : e.Bastelli_Visibili())
        rods.push_back(b->geometry());
    std::vector<QRect> attesi;
    for (const RecordBastello& r : atteso.bastelli)
        attesi.push_back(r.pixel());
    // The editor's rods are compared in the same order as the file's records.
    QCOMPARE(rods, attesi);
    QCOMPARE(e.Info1(0)->Text(), atteso.linee.at(0).testo);
    QCOMPARE(e.Info2()->Text(), atteso.Soluzione_Attesa());
    // The list is cleared so that only the save's own message is counted.
    e.c.p.messaggi.visti.clear();
    ProvaEditor::Invio(e.Info1(0));
    lascia_finire();
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
    QVERIFY(e.c.p.messaggi.visti[0].testo.startsWith(QStringLiteral("Figura salvata in : ")));
    // A save that changed nothing must write back the same bytes that --genera produced.
    QCOMPARE(Contenuto(percorso), scritto);
}

// The program itself, where there is no display at all: it writes the task, or says why not.
void TestGenerateCommand::the_program_writes_it_without_a_screen()
{
    // The program is looked for one folder above the test binary. A failed check prints the path
    // it tried.
    const QString programma = QCoreApplication::applicationDirPath() + QStringLiteral("/../bastelli");
    QVERIFY2(QFileInfo(programma).isExecutable(), qPrintable(programma));
    QTemporaryDir dir;
    const auto avvia = [&](const QStringList& argomenti) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing every display variable leaves the program no screen to open, so --genera must
        // finish without one.
        for (const char* variabile : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(variabile));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(programma, argomenti);
        // The wait is at most 60 s. An abnormal exit is reported as -1, so a crash cannot pass as
        // an exit code.
        p.waitForFinished(60000);
        return std::make_tuple(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                               QString::fromLocal8Bit(p.readAllStandardOutput()),
                               QString::fromLocal8Bit(p.readAllStandardError()));
    };

    // A relative file name is resolved against the working folder, so the printed path equals
    // dir.filePath.
    const auto [uscita, fuori, errori] = avvia({"--genera", "Forme", "--livello", "2", "--seme", "99", "lettera.txt"});
    QCOMPARE(uscita, 0);
    QVERIFY2(fuori.contains(QStringLiteral("Scritto in: ") + dir.filePath(QStringLiteral("lettera.txt"))), qPrintable(fuori + errori));
    // The file is parsed back as a task, and its solution must be what this kind, level and seed
    // produce.
    QCOMPARE(Leggi_Compito_Da_Byte(Contenuto(dir.filePath(QStringLiteral("lettera.txt")))).Soluzione_Attesa(), QStringLiteral("H"));

    // Level 5 fails with exit 1. The reason goes to standard error, standard output stays empty
    // and no file is written.
    const auto [male, niente, perche] = avvia({"--genera", "Forme", "--livello", "5", "altro.txt"});
    QCOMPARE(male, 1);
    QVERIFY2(perche.contains(QStringLiteral("Livello non valido: \"5\"")), qPrintable(perche));
    QVERIFY(niente.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("altro.txt"))));
}

// Registers the class with the project's test runner, and the .moc include supplies Qt's
// meta-object code for it.
BASTELLI_TEST(TestGenerateCommand)
#include "test_generate_command.moc"
