/*
 * Checks the starter tasks shipped for each task type. Each resource must use CR LF line ends
 * only, load as a complete task, state a solution that matches what its figure measures, and be
 * composed again byte for byte by the editor. Laid out on an 800-pixel-wide sheet, its texts and
 * rods must clear each other, the bin and the tally row. Other tests require at least twelve
 * starters per type and check that Prepara_Cartella_Tipo writes them for a given letter height, so
 * that loading and saving again moves no line.
 */
#include "support/test_registry.h"
#include "tasks/figure_measure.h"
#include "tasks/ini_file.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_file.h"
#include "tasks/task_types.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An 800 x 600 screen: the sheet below the 30-pixel tab strip, less a task bar or not.
constexpr int LARGHEZZA_FOGLIO = 800;
// The bin is a 64-pixel square in the sheet's bottom-right corner, as the loop below places it.
constexpr int CIMA_CESTINO = 64;
// All texts and rods must end above this y.
constexpr int LIMITE_BASSO = 475;

// An unreadable resource gives an empty array, which fails the line-end check at once.
QByteArray Risorsa(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts the rod keys 1, 2, 3, and so on until the first empty value. Comparing that count with
// the rods loaded shows whether any key failed to load.
int Chiavi_Bastelli(const QByteArray& byte)
{
    const IniDocumento documento(byte);
    int n = 0;
    while (!documento.leggi(SEZIONE_BASTELLI, QString::number(n + 1), {}).isEmpty())
        ++n;
    return n;
}
}

class TestStarterTasks : public QObject
{
    Q_OBJECT

private slots:
    void compiti_data();
    void compiti();
    void almeno_dodici_per_tipo();
    void un_primo_salvataggio_non_sposta_le_righe_data();
    void un_primo_salvataggio_non_sposta_le_righe();
};

void TestStarterTasks::compiti_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("risorsa");
    // One row per starter resource of each type, named by its resource path.
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo)
        for (const QString& r : Compiti_Iniziali(tipo))
            QTest::newRow(qPrintable(r)) << tipo << r;
}

void TestStarterTasks::compiti()
{
    QFETCH(int, tipo);
    QFETCH(QString, risorsa);
    const QByteArray byte = Risorsa(risorsa);
    QVERIFY(byte.endsWith("\r\n"));
    // These two counts and the one below tie every LF to a CR and every CR to an LF, so no bare
    // line end can slip in.
    QCOMPARE(byte.count('\n'), byte.count("\r\n"));
    QCOMPARE(byte.count('\r'), byte.count("\r\n"));

    // It loads whole, with text and a solution.
    const Compito c = Leggi_Compito_Da_Byte(byte);
    QVERIFY(c.e_compito);
    QCOMPARE(int(c.bastelli.size()), Chiavi_Bastelli(byte));
    QVERIFY(!c.linee.empty());
    for (const RecordLinea& l : c.linee)
        QVERIFY(!l.testo.trimmed().isEmpty());
    QVERIFY(!c.Soluzione_Attesa().isEmpty());

    // Perimeters and areas answer what the figure measures.
    const MisuraFigura misura = Misura_Figura(c.bastelli);
    QVERIFY(!misura.sovrapposti);
    // Type 0 must state the perimeter, and types 1 and 2 must state the area.
    if (tipo == 0)
        QCOMPARE(c.Soluzione_Attesa().toLongLong(), misura.perimetro);
    if (tipo == 1 || tipo == 2)
        QCOMPARE(c.Soluzione_Attesa().toLongLong(), misura.area);

    // Our editor writes the same bytes for it.
    QCOMPARE(Componi_Compito(Figura_In_Editor(c), {LARGHEZZA_FOGLIO, 540}, ALTEZZA_LETTERA_INIZIALI).value_or("<none>"), byte);

    // Laid out on the sheet, nothing meets anything else, the tab strip, the bin or the tally row.
    const QFont carattere(QStringLiteral("Arial"), 14);
    const QFontMetrics metriche(carattere);
    std::vector<QRect> testi;
    for (const RecordLinea& l : c.linee) {
        // Each text box is measured with Arial 14 on the machine running the test; the line's own
        // place is checked next to it.
        testi.push_back(QRect(Inizio_Testo(l, metriche.height()), QSize(metriche.horizontalAdvance(l.testo), metriche.height())));
        testi.push_back(Posto_Linea(l));
    }
    testi.push_back(Posto_Soluzione(*c.soluzione));
    std::vector<QRect> bastelli;
    for (const RecordBastello& r : c.bastelli)
        bastelli.push_back(r.pixel());
    // Both sheet heights are tried. The tally row starts at height - 25 - height % 25: 500 for 540
    // and 525 for 570. The bin starts at 476 and at 506.
    for (const int altezza : {540, 570}) {
        const QRect cestino(LARGHEZZA_FOGLIO - CIMA_CESTINO, altezza - CIMA_CESTINO, CIMA_CESTINO, CIMA_CESTINO);
        const QRect punteggio(0, altezza - 25 - altezza % 25, LARGHEZZA_FOGLIO, 25);
        // The limit of 475 keeps everything above the bin's top at the lower height, 476.
        const QRect libero(0, 0, LARGHEZZA_FOGLIO, LIMITE_BASSO);
        for (const std::vector<QRect>* gruppo : {&testi, &bastelli})
            for (const QRect& r : *gruppo) {
                QVERIFY2(libero.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
                QVERIFY(!r.intersects(cestino));
                QVERIFY(!r.intersects(punteggio));
            }
    }
    // No text box may touch any rod.
    for (const QRect& t : testi)
        for (const QRect& b : bastelli)
            QVERIFY(!t.intersects(b));
}

void TestStarterTasks::almeno_dodici_per_tipo()
{
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo)
        QVERIFY2(Compiti_Iniziali(tipo).size() >= 12, qPrintable(Sottocartella_Tipo(tipo)));
}

void TestStarterTasks::un_primo_salvataggio_non_sposta_le_righe_data()
{
    QTest::addColumn<double>("altezza");
    QTest::addColumn<int>("y"); // of the first text line of the first perimeter task
    // At the starter letter height the written file must equal the shipped one, and the first line
    // sits at y 373.
    QTest::newRow("the height they were laid out for: as shipped") << ALTEZZA_LETTERA_INIZIALI << 373;
    // A different letter height shifts the first line by a pixel or so, as the two rows below
    // expect.
    QTest::newRow("a letter a pixel lower") << 21.0 << 374;
    QTest::newRow("a height between pixels") << 23.4 << 372;
}

// Written for the letter height measured on this machine, a starter task is what the editor
// saves for it here: loaded and saved again, no line moves.
void TestStarterTasks::un_primo_salvataggio_non_sposta_le_righe()
{
    QFETCH(double, altezza);
    QFETCH(int, y);
    QTemporaryDir dir;
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo) {
        const QString cartella = Cartella_Tipo(dir.path() + QLatin1Char('/'), tipo);
        // Writes the type's starters into its folder, laid out for the given letter height.
        QVERIFY(Prepara_Cartella_Tipo(cartella, tipo, altezza));
        const QStringList risorse = Compiti_Iniziali(tipo);
        for (const QString& risorsa : risorse) {
            const QByteArray scritto = Risorsa(cartella + QFileInfo(risorsa).fileName());
            const Compito c = Leggi_Compito_Da_Byte(scritto);
            QVERIFY2(c.e_compito, qPrintable(risorsa));
            // Loading what was written and composing it again at the same height must give the
            // same bytes.
            QCOMPARE(Componi_Compito(Figura_In_Editor(c), {LARGHEZZA_FOGLIO, 540}, altezza).value_or("<none>"), scritto);
            if (altezza == ALTEZZA_LETTERA_INIZIALI)
                QCOMPARE(scritto, Risorsa(risorsa));
            // The line position is checked only on the first perimeter starter.
            if (tipo == TIPO_PERIMETRI && risorsa == risorse.front())
                QCOMPARE(c.linee.at(0).y, y);
        }
    }
}

BASTELLI_TEST(TestStarterTasks)
#include "test_starter_tasks.moc"
