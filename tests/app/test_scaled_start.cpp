// The program started as main() starts it, on an offscreen screen of 1920 x 1080: the factor it
// chooses, and a task that lands on the same program pixels at any factor, drawn sharp.
#include "support/test_registry.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of scaled_task printed: its factor, window size, per-colour pixel boxes, grid
// columns and stderr. A failed run leaves the defaults, so the caller's comparisons fail rather
// than read stale data.
struct Avvio
{
    qreal densita = 0;
    QSize finestra;
    QMap<QByteArray, QRect> colori; // the box of each rod colour's pixels on the screen
    // The x positions of the grid's columns, in the order the program printed them.
    QList<int> griglia;
    QString errori;
};

class TestAvvioScalato : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void factor_chosen_at_start_data();
    void factor_chosen_at_start();
    void task_lands_on_the_same_program_pixels();
    void grid_lines_are_one_sharp_pixel();

private:
    Avvio avvia(const QStringList& argomenti, const QString& ambiente = {});
    // Holds the screen file the platform string points at, so it must outlive every run started by
    // avvia.
    QTemporaryDir m_cartella;
    QString m_piattaforma;
};

// One offscreen screen of 1920 x 1080 at 96 dpi and device ratio 1, so any scaling seen in the
// runs comes from the program's own factor.
void TestAvvioScalato::initTestCase()
{
    QVERIFY(m_cartella.isValid());
    QFile schermo(m_cartella.filePath(QStringLiteral("schermo.json")));
    QVERIFY(schermo.open(QIODevice::WriteOnly));
    schermo.write(R"({"screens": [{"name": "aula", "x": 0, "y": 0, "width": 1920, "height": 1080,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    m_piattaforma = QStringLiteral("offscreen:configfile=") + schermo.fileName();
}

// Starts scaled_task from the test binary's folder and parses its stdout lines "densita d",
// "finestra w h", "colore rgb l t r b" and "griglia x...". A null ambiente leaves BASTELLI_SCALA
// unset, while any other value, even empty, sets it; QT_SCALE_FACTOR is always removed so the
// caller's environment cannot change the factor.
Avvio TestAvvioScalato::avvia(const QStringList& argomenti, const QString& ambiente)
{
    QProcess programma;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), m_piattaforma);
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("BASTELLI_SCALA"));
    if (!ambiente.isNull())
        env.insert(QStringLiteral("BASTELLI_SCALA"), ambiente);
    programma.setProcessEnvironment(env);
    programma.start(QCoreApplication::applicationDirPath() + QStringLiteral("/scaled_task"), argomenti);
    Avvio avvio;
    // A run that hangs past 60 seconds or exits non-zero is logged and returns an empty Avvio.
    if (!programma.waitForFinished(60000) || programma.exitCode() != 0) {
        qWarning() << "scaled_task:" << programma.exitCode() << programma.readAllStandardError();
        return avvio;
    }
    avvio.errori = QString::fromLocal8Bit(programma.readAllStandardError());
    for (const QByteArray& riga : programma.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parti = riga.split(' ');
        // A missing or non-numeric field reads as 0.
        const auto n = [&](int i) { return parti.value(i).toInt(); };
        // parti is never empty: splitting the blank last line still gives one empty element, which
        // matches no keyword.
        if (parti[0] == "densita")
            avvio.densita = parti.value(1).toDouble();
        else if (parti[0] == "finestra")
            avvio.finestra = QSize(n(1), n(2));
        else if (parti[0] == "colore")
            avvio.colori.insert(parti.value(1), QRect(QPoint(n(2), n(3)), QPoint(n(4), n(5))));
        else if (parti[0] == "griglia")
            for (int i = 1; i < parti.size(); ++i)
                avvio.griglia << n(i);
    }
    return avvio;
}

void TestAvvioScalato::factor_chosen_at_start_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("ambiente"); // BASTELLI_SCALA; null: not set
    QTest::addColumn<qreal>("densita");
    QTest::addColumn<QString>("errore"); // a part of stderr; empty: nothing about the factor

    QTest::newRow("automatic") << QStringList{} << QString() << 1.25 << "";
    QTest::newRow("the old look") << QStringList{"--scala", "1"} << QString() << 1.0 << "";
    QTest::newRow("from the environment") << QStringList{} << "1,5" << 1.5 << "";
    // The option is taken even when wrong: the environment's 1.5 is ignored and the automatic 1.25
    // used.
    QTest::newRow("a wrong option") << QStringList{"--scala", "grande"} << "1.5" << 1.25
                                    << "fattore di scala non valido in --scala: \"grande\"";
    QTest::newRow("too large") << QStringList{"--scala=4"} << QString() << 2.25 << "uso 2,25";
}

void TestAvvioScalato::factor_chosen_at_start()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QString, ambiente);
    QFETCH(qreal, densita);
    QFETCH(QString, errore);

    const Avvio avvio = avvia(argomenti, ambiente);
    QCOMPARE(avvio.densita, densita);
    // The window covers the screen in program pixels.
    QCOMPARE(avvio.finestra, (QSizeF(1920, 1080) / densita).toSize());
    if (errore.isEmpty())
        QVERIFY2(!avvio.errori.contains(QStringLiteral("scala")), qPrintable(avvio.errori));
    else
        QVERIFY2(avvio.errori.contains(errore), qPrintable(avvio.errori));
}

void TestAvvioScalato::task_lands_on_the_same_program_pixels()
{
    const Avvio piccolo = avvia({QStringLiteral("--scala"), QStringLiteral("1")});
    // Two runs of the same task, unscaled and at 1.25, compared colour by colour.
    const Avvio grande = avvia({QStringLiteral("--scala"), QStringLiteral("1.25")});
    QCOMPARE(piccolo.densita, 1.0);
    QCOMPARE(grande.densita, 1.25);
    // The frame's rods of 5 (yellow) and of 3 (green) inside their black outlines, below the strip.
    const QMap<QByteArray, QRect> cornice{{"ffff00", QRect(QPoint(51, 106), QPoint(174, 229))},
                                          {"00ff00", QRect(QPoint(51, 131), QPoint(174, 204))},
                                          {"000000", QRect(QPoint(50, 105), QPoint(175, 230))}};
    QCOMPARE(piccolo.colori, cornice);
    // At 1.25 the same colours cover the same program pixels: each edge within one pixel of the
    // screen of the unscaled edge times 1.25.
    QCOMPARE(grande.colori.keys(), piccolo.colori.keys());
    for (const QByteArray& colore : piccolo.colori.keys()) {
        const QRect a = piccolo.colori[colore];
        const QRect b = grande.colori[colore];
        // The rectangle only carries four numbers: scaled left, top, and the exclusive right and
        // bottom edges. For yellow, right 174 becomes 175 * 1.25 = 218.75, so the scaled run's
        // b.right() + 1 must be 218 or 219.
        const QRectF atteso(a.left() * 1.25, a.top() * 1.25, (a.right() + 1) * 1.25, (a.bottom() + 1) * 1.25);
        for (const auto& [vero, previsto] : {std::pair{b.left(), atteso.x()}, std::pair{b.top(), atteso.y()},
                                            std::pair{b.right() + 1, atteso.width()},
                                            std::pair{b.bottom() + 1, atteso.height()}})
            QVERIFY2(qAbs(vero - previsto) <= 1.0,
                     qPrintable(QStringLiteral("colour %1: box %2,%3 %4,%5 on the screen")
                                    .arg(QLatin1String(colore))
                                    .arg(b.left())
                                    .arg(b.top())
                                    .arg(b.right())
                                    .arg(b.bottom())));
    }
}

// At factor 1 grid columns are 25 pixels apart; at 1.25 the step is 31.25, so sharp lines rounded
// to whole pixels alternate gaps of 31 and 32, and any other gap fails.
void TestAvvioScalato::grid_lines_are_one_sharp_pixel()
{
    // Only pixels of the exact grid grey count: a line spread over two pixels would be lighter.
    for (const auto& [fattore, passi] : {std::pair{QStringLiteral("1"), QList<int>{25}},
                                         std::pair{QStringLiteral("1.25"), QList<int>{31, 32}}}) {
        const Avvio avvio = avvia({QStringLiteral("--scala"), fattore});
        // At least 60 columns, so a run that printed no grid fails instead of passing the empty
        // loop.
        QVERIFY2(avvio.griglia.size() >= 1920 / 32, qPrintable(fattore));
        for (int i = 1; i < avvio.griglia.size(); ++i)
            QVERIFY2(passi.contains(avvio.griglia[i] - avvio.griglia[i - 1]),
                     qPrintable(QStringLiteral("factor %1: grid columns %2 and %3")
                                    .arg(fattore)
                                    .arg(avvio.griglia[i - 1])
                                    .arg(avvio.griglia[i])));
    }
}

} // namespace

BASTELLI_TEST(TestAvvioScalato)
#include "test_scaled_start.moc"
