// The scale factor's screen probe over a bare X connection: its rules, and its answers against
// Qt's own platform on real X servers (Xvfb) of several sizes, with a projector beside the laptop
// and with a desktop set to 150 %.
#include "app/x_screen.h"
#include "support/test_registry.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The tests are data-driven: each _data slot adds the rows, and the slot of the same name fetches
// one row per run. The first two pairs test the probe's pure rules. The last pair starts real Xvfb
// servers and compares the probe's answer line with the one Qt gives.
class TestSchermoX : public QObject
{
    Q_OBJECT

private slots:
    void dpi_from_the_resources_data();
    void dpi_from_the_resources();
    void display_read_only_where_qt_runs_x11_data();
    void display_read_only_where_qt_runs_x11();
    void same_answers_as_qt_data();
    void same_answers_as_qt();
};

// Parsed dpi of 0 means no usable Xft.dpi. The rows fit density = dpi / 96, so 144 gives 1.5 and
// 120 gives 1.25, while 0 gives 1.0.
void TestSchermoX::dpi_from_the_resources_data()
{
    QTest::addColumn<QByteArray>("risorse");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<qreal>("densita");
    QTest::newRow("none") << QByteArray() << 0 << 1.0;
    QTest::newRow("150 %") << QByteArray("Xft.dpi:\t144\n") << 144 << 1.5;
    QTest::newRow("among others") << QByteArray("Xcursor.size: 24\nXft.dpi: 120\nXft.hinting: 1\n") << 120 << 1.25;
    // Expects 0, so the name must match Xft.dpi whole: a resource that merely ends the same way is
    // not taken.
    QTest::newRow("another resource that ends alike") << QByteArray("*Xft.dpi2: 200\n") << 0 << 1.0;
    QTest::newRow("not a whole number") << QByteArray("Xft.dpi: 96.5\n") << 0 << 1.0;
    QTest::newRow("no value") << QByteArray("Xft.dpi:\n") << 0 << 1.0;
}

void TestSchermoX::dpi_from_the_resources()
{
    QFETCH(QByteArray, risorse);
    QFETCH(int, dpi);
    QFETCH(qreal, densita);
    // The second check feeds the parsed value back in, so a rejected resource's 0 must come out as
    // a density of 1.0.
    QCOMPARE(Dpi_Da_Risorse(risorse), dpi);
    QCOMPARE(Densita_Da_Dpi(Dpi_Da_Risorse(risorse)), densita);
}

void TestSchermoX::display_read_only_where_qt_runs_x11_data()
{
    QTest::addColumn<QByteArrayList>("ambiente"); // -platform, -display, QT_QPA_PLATFORM, DISPLAY, session, Wayland
    QTest::addColumn<bool>("fattori_qt");
    QTest::addColumn<QByteArray>("display"); // empty: Qt itself must look
    const auto riga = [](const char* nome, QByteArrayList a, bool f, const char* d) {
        QTest::newRow(nome) << a << f << QByteArray(d);
    };
    // -platform wins over QT_QPA_PLATFORM, and -display wins over DISPLAY. A platform given with
    // options such as "xcb:nograb" still counts as xcb. With no platform set, the session type
    // decides: x11 reads DISPLAY, while a Wayland session reads nothing unless xcb is asked for. A
    // list of platforms, a missing display or Qt's own factors also leave the display to Qt.
    riga("an X11 desktop", {"", "", "", ":0", "x11", ""}, false, ":0");
    riga("xcb asked for", {"", "", "xcb", ":1", "", ""}, false, ":1");
    riga("xcb with options", {"", "", "xcb:nograb", ":1", "", ""}, false, ":1");
    riga("the -display option wins", {"", ":7", "", ":0", "", ""}, false, ":7");
    riga("offscreen", {"", "", "offscreen", ":0", "", ""}, false, "");
    riga("-platform wins over the variable", {"offscreen", "", "xcb", ":0", "", ""}, false, "");
    riga("-platform xcb", {"xcb", "", "offscreen", ":0", "", ""}, false, ":0");
    riga("no display", {"", "", "xcb", "", "", ""}, false, "");
    riga("a Wayland session", {"", "", "", ":0", "wayland", "wayland-0"}, false, "");
    riga("XWayland asked for", {"", "", "xcb", ":0", "wayland", "wayland-0"}, false, ":0");
    riga("a list of platforms", {"", "", "wayland;xcb", ":0", "", ""}, false, "");
    riga("Qt's own factors set", {"", "", "xcb", ":0", "", ""}, true, "");
}

void TestSchermoX::display_read_only_where_qt_runs_x11()
{
    QFETCH(QByteArrayList, ambiente);
    QFETCH(bool, fattori_qt);
    QFETCH(QByteArray, display);
    // The six fields are passed by position, in the order the column comment gives.
    const AmbientePiattaforma a{ambiente[0], ambiente[1], ambiente[2], ambiente[3], ambiente[4], ambiente[5], fattori_qt};
    // value_or maps "do not read" to an empty array, so it compares equal to the empty expected
    // display.
    QCOMPARE(Display_Da_Leggere(a).value_or(QByteArray()), display);
}

void TestSchermoX::same_answers_as_qt_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("preparazione"); // run on the server before the probe
    QTest::addColumn<QString>("risposta");     // W H DENSITA FATTORE, from both

    QTest::newRow("1024 x 768") << "1024x768" << "" << "1024 768 1 1";
    QTest::newRow("1920 x 1080") << "1920x1080" << "" << "1920 1080 1 1.25";
    QTest::newRow("1280 x 1024") << "1280x1024" << "" << "1280 1024 1 1.25";
    QTest::newRow("3840 x 2160") << "3840x2160" << "" << "3840 2160 1 2.75";
    QTest::newRow("800 x 600") << "800x600" << "" << "800 600 1 1";
    // xrdb merges Xft.dpi 144 into the server's resources before the probe starts.
    QTest::newRow("a desktop at 150 %") << "2560x1440" << "echo 'Xft.dpi: 144' | xrdb -nocpp -merge"
                                        << "2560 1440 1.5 1.75";
    // The root window spans both: 3000 x 1080 would give another factor.
    QTest::newRow("a projector beside the laptop")
        << "3000x1080"
        << "xrandr --setmonitor proiettore 1080/300x1080/200+1920+0 none && "
           "xrandr --setmonitor '*portatile' 1920/300x1080/200+0+0 none"
        << "1920 1080 1 1.25";
}

void TestSchermoX::same_answers_as_qt()
{
    QFETCH(QString, schermo);
    QFETCH(QString, preparazione);
    QFETCH(QString, risposta);
    // The test skips rather than fails when the tools it runs are missing.
    for (const char* strumento : {"xvfb-run", "xrdb", "xrandr"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(strumento)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(strumento))));

    QProcess sonda;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Forcing xcb and removing Qt's scaling variables puts Qt on the rows that read the display,
    // and makes both answers come from the server alone.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* variabile : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
        env.remove(QLatin1String(variabile));
    sonda.setProcessEnvironment(env);
    // Under sh -c the argument after the command becomes $0, which is the probe's path. exec
    // replaces the shell, so the exit code checked below is the probe's own.
    const QString comando = (preparazione.isEmpty() ? QString() : preparazione + QStringLiteral(" && "))
                          + QStringLiteral("exec \"$0\"");
    // -noreset: what the preparation set stays when its client leaves.
    sonda.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x24 -nolisten tcp -noreset").arg(schermo), QStringLiteral("sh"),
                 QStringLiteral("-c"), comando, QCoreApplication::applicationDirPath() + QStringLiteral("/screen_probe")});
    QVERIFY(sonda.waitForFinished(60000));
    // The probe's standard error becomes the failure message.
    QVERIFY2(sonda.exitCode() == 0, sonda.readAllStandardError().constData());
    // Two lines are expected: the probe's, starting "x", and Qt's, starting "qt".
    const QStringList righe = QString::fromLocal8Bit(sonda.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(righe.size(), 2);
    // The probe's line must match the expected answer exactly.
    QCOMPARE(righe[0], QStringLiteral("x ") + risposta);
    // Qt keeps the screen in its own pixels: at 150 % 2560 becomes 1707 and 2561 again. The density
    // and the factor are the same; the size within that rounding.
    const QStringList x = righe[0].split(QLatin1Char(' ')), qt = righe[1].split(QLatin1Char(' '));
    QCOMPARE(qt.value(0), QStringLiteral("qt"));
    QVERIFY2(qAbs(qt.value(1).toInt() - x[1].toInt()) <= 1 && qAbs(qt.value(2).toInt() - x[2].toInt()) <= 1,
             qPrintable(righe[1]));
    QCOMPARE(qt.mid(3), x.mid(3));
}

BASTELLI_TEST(TestSchermoX)
#include "test_x_screen.moc"
