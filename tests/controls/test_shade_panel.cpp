/*
 * Tests the shade panel at two levels. First, the pure functions behind its painting:
 * Disegno_Sfumatura lays out the stripe lines, Penna_Veneziana picks the pen width and
 * Colori_Sfumatura builds the colour table. Second, the widget itself: its property setters and
 * signals, the pixels a grab returns for several effects, the kept picture under AutoRedraw, how
 * system colours are stored and the MouseMove signal. The painting tests set a back colour no
 * stripe can take, so each pixel tells stripe from gap. The test that changes the application
 * palette restores it before it ends.
 */
#include "controls/shade_panel.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// White and green are the ends of the default panel's table, as the 232 px painting test shows.
const QColor BIANCO(255, 255, 255);
const QColor VERDE(0, 255, 0);
const QColor FONDO(10, 20, 30); // a back colour no stripe can have

QImage Dipinto(ShadePanel& pannello)
{
    // The image is converted to RGB32 so that pixelColor comparisons do not depend on the format
    // grab returns.
    return pannello.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class TestShadePanel : public QObject
{
    Q_OBJECT
private slots:
    void stripe_table_data();
    void stripe_table();
    void stripe_width_is_about_half_a_step_data();
    void stripe_width_is_about_half_a_step();
    void colour_table_data();
    void colour_table();
    void property_rules_data();
    void property_rules();
    void painted_stripes_of_a_232_pixel_panel();
    void wide_stripes_centred_on_their_rows_data();
    void wide_stripes_centred_on_their_rows();
    void other_effects_paint_the_back_colour_only();
    void kept_picture_follows_every_change();
    void system_colour_is_stored_as_its_rgb_at_the_time();
    void mouse_move_reported_over_the_panel_not_over_a_child();
};

// Using the formula above on 232 high with step 2 gives 232 / 2 + 0 = 116 steps, so 117 lines, the
// last at 116 * 2 = 232. Smooth effects (0 and 2) step by 1 pixel. Effects 0 and 1 run
// horizontally and 2 and 3 vertically. Effect 7 gives no lines at all.
void TestShadePanel::stripe_table_data()
{
    QTest::addColumn<int>("effetto");
    QTest::addColumn<int>("passo");
    QTest::addColumn<QSize>("interno");
    QTest::addColumn<int>("linee");
    QTest::addColumn<int>("ultima_posizione");
    QTest::addColumn<int>("spessore");
    QTest::addColumn<int>("verso");
    // n = h / step + h mod step, rounded half to even; one more line than steps.
    QTest::newRow("defaults, 232 high") << 1 << 2 << QSize(367, 232) << 117 << 232 << 1 << int(Qt::Horizontal);
    QTest::newRow("odd height: 116.5 + 1 rounds to 118") << 1 << 2 << QSize(367, 233) << 119 << 236 << 1 << int(Qt::Horizontal);
    QTest::newRow("step 3: 3.33 + 1 rounds to 4") << 1 << 3 << QSize(50, 10) << 5 << 12 << 1 << int(Qt::Horizontal);
    QTest::newRow("smooth top to bottom") << 0 << 1 << QSize(40, 10) << 11 << 10 << 1 << int(Qt::Horizontal);
    QTest::newRow("smooth, zero height: one line") << 0 << 1 << QSize(40, 0) << 1 << 0 << 1 << int(Qt::Horizontal);
    QTest::newRow("smooth left to right") << 2 << 1 << QSize(6, 30) << 7 << 6 << 1 << int(Qt::Vertical);
    QTest::newRow("vertical stripes, step 5") << 3 << 5 << QSize(20, 30) << 5 << 20 << 3 << int(Qt::Vertical);
    QTest::newRow("step 0: no step, the first stripe only") << 1 << 0 << QSize(20, 30) << 1 << 0 << 7 << int(Qt::Horizontal);
    QTest::newRow("effect 7: nothing") << 7 << 2 << QSize(20, 30) << 0 << -1 << 7 << int(Qt::Horizontal);
}

void TestShadePanel::stripe_table()
{
    QFETCH(int, effetto);
    QFETCH(int, passo);
    QFETCH(QSize, interno);
    QFETCH(int, linee);
    QFETCH(int, ultima_posizione);
    QFETCH(int, spessore);
    QFETCH(int, verso);
    ImpostazioniSfumatura impostazioni;
    impostazioni.Effect = effetto;
    impostazioni.StepWidth = static_cast<qint16>(passo);
    // The 7 is the previous pen. The rows with no usable step (step 0, effect 7) and the smooth
    // rows expect it back as the pen.
    const DisegnoSfumatura disegno = Disegno_Sfumatura(impostazioni, interno, 7);
    QCOMPARE(int(disegno.linee.size()), linee);
    QCOMPARE(int(disegno.verso), verso);
    QCOMPARE(disegno.penna, spessore);
    // Only the striped effects 1 and 3 space their lines by the step. The smooth ones space them
    // by 1.
    const int distanza = effetto == 1 || effetto == 3 ? passo : 1;
    for (size_t j = 0; j < disegno.linee.size(); ++j) {
        QCOMPARE(disegno.linee[j].posizione, int(j) * distanza);
        QCOMPARE(disegno.linee[j].spessore, spessore);
    }
    if (linee > 0)
        QCOMPARE(disegno.linee.back().posizione, ultima_posizione);
    // A lone line must take the first colour, as in the step-0 row.
    if (linee == 1)
        QCOMPARE(disegno.linee.front().colore, impostazioni.Color1);
}

// Steps 2 to 12 map to the widths in attesi. Steps below 2 return the previous pen, which is 9
// here.
void TestShadePanel::stripe_width_is_about_half_a_step_data()
{
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("spessore");
    const int attesi[] = {1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    for (int passo = 2; passo <= 12; ++passo)
        QTest::addRow("step %d", passo) << passo << attesi[passo - 2];
    QTest::newRow("step 1 keeps the previous pen") << 1 << 9;
    QTest::newRow("step 0 keeps the previous pen") << 0 << 9;
}

void TestShadePanel::stripe_width_is_about_half_a_step()
{
    QFETCH(int, passo);
    QFETCH(int, spessore);
    QCOMPARE(Penna_Veneziana(passo, 9), spessore);
}

// The table holds n + 1 entries. For 0 to 5 with n = 2: entry 0 lies at 2.5 and rounds to 2, entry
// 1 lies at 5, and entry 2 lies at 7.5 and rounds to 8. For 200 to 0 with n = 3, the green runs
// 133.3, 66.7, 0 and -66.7, which clamps to 0. With n = 0 only the first colour is left.
void TestShadePanel::colour_table_data()
{
    QTest::addColumn<QColor>("da");
    QTest::addColumn<QColor>("a");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<QColor>>("colori");
    // Entry j lies (j + 1) / n of the way; the last one a step beyond, kept within 0 .. 255.
    QTest::newRow("halves to even") << QColor(0, 0, 0) << QColor(5, 0, 0) << 2
                                    << QList<QColor>{QColor(2, 0, 0), QColor(5, 0, 0), QColor(8, 0, 0)};
    QTest::newRow("beyond the end clamped") << QColor(0, 0, 0) << QColor(255, 255, 255) << 2
                                            << QList<QColor>{QColor(128, 128, 128), QColor(255, 255, 255), QColor(255, 255, 255)};
    QTest::newRow("downwards, below zero clamped") << QColor(0, 200, 9) << QColor(0, 0, 3) << 3
                                                   << QList<QColor>{QColor(0, 133, 7), QColor(0, 67, 5), QColor(0, 0, 3), QColor(0, 0, 1)};
    QTest::newRow("no step: the first colour") << QColor(1, 2, 3) << QColor(4, 5, 6) << 0
                                               << QList<QColor>{QColor(1, 2, 3)};
}

void TestShadePanel::colour_table()
{
    QFETCH(QColor, da);
    QFETCH(QColor, a);
    QFETCH(int, n);
    QFETCH(QList<QColor>, colori);
    const std::vector<QColor> tabella = Colori_Sfumatura(da, a, n);
    QCOMPARE(QList<QColor>(tabella.begin(), tabella.end()), colori);
}

// Each write is applied in order through setProperty. Switching to a smooth effect (0 or 2) forces
// the step to 1. Switching to stripes (1 or 3) raises a step below 2 to 2. A step written
// afterwards is kept if it is at least 1; 0 or less becomes 1 when smooth and 2 under stripes. An
// unknown effect leaves the step as it is.
void TestShadePanel::property_rules_data()
{
    QTest::addColumn<QStringList>("scritture");
    QTest::addColumn<int>("effetto");
    QTest::addColumn<int>("passo");
    QTest::newRow("defaults") << QStringList{} << 1 << 2;
    QTest::newRow("smooth effect sets step 1") << QStringList{"Effect=2"} << 2 << 1;
    QTest::newRow("stripes again raise it to 2") << QStringList{"Effect=2", "Effect=1"} << 1 << 2;
    QTest::newRow("smooth effect drops a wide step") << QStringList{"StepWidth=7", "Effect=0"} << 0 << 1;
    QTest::newRow("stripes keep a wide step") << QStringList{"StepWidth=7", "Effect=3"} << 3 << 7;
    QTest::newRow("step 0 under stripes") << QStringList{"StepWidth=0"} << 1 << 2;
    QTest::newRow("negative step under stripes") << QStringList{"StepWidth=-4"} << 1 << 2;
    QTest::newRow("step 0 when smooth") << QStringList{"Effect=0", "StepWidth=0"} << 0 << 1;
    QTest::newRow("negative step when smooth") << QStringList{"Effect=2", "StepWidth=-4"} << 2 << 1;
    QTest::newRow("wide step allowed when smooth") << QStringList{"Effect=2", "StepWidth=6"} << 2 << 6;
    QTest::newRow("unknown effect keeps the step") << QStringList{"StepWidth=5", "Effect=7"} << 7 << 5;
    QTest::newRow("step 1 under an unknown effect") << QStringList{"Effect=7", "StepWidth=1"} << 7 << 1;
}

void TestShadePanel::property_rules()
{
    QFETCH(QStringList, scritture);
    QFETCH(int, effetto);
    QFETCH(int, passo);
    ShadePanel pannello;
    QSignalSpy effetti(&pannello, &ShadePanel::EffectChanged);
    QSignalSpy passi(&pannello, &ShadePanel::StepWidthChanged);
    for (const QString& scrittura : scritture) {
        const QStringList parti = scrittura.split(QLatin1Char('='));
        QVERIFY(pannello.setProperty(parti[0].toLatin1(), parti[1].toInt()));
    }
    QCOMPARE(pannello.Effect(), effetto);
    QCOMPARE(int(pannello.StepWidth()), passo);
    // Each Effect write in these rows changes the effect, so one signal per write is expected.
    // StepWidthChanged is only bounded below, since effect writes can move the step too.
    QCOMPARE(effetti.count(), int(scritture.filter(QStringLiteral("Effect")).size()));
    QVERIFY(passi.count() >= int(scritture.filter(QStringLiteral("StepWidth")).size()));
}

// With the defaults (step 2, pen 1), even rows carry the stripe colours and odd rows show the back
// colour. The table for 232 high has 117 lines, but the last one lies at y 232, outside the panel,
// so its colour never shows. Checking three columns covers both edges and the middle.
void TestShadePanel::painted_stripes_of_a_232_pixel_panel()
{
    ShadePanel pannello;
    pannello.setBackColor(FONDO);
    pannello.resize(367, 232);
    const QImage immagine = Dipinto(pannello);
    const std::vector<QColor> colori = Colori_Sfumatura(BIANCO, VERDE, 116);
    for (int y = 0; y < 232; ++y) {
        const QColor atteso = y % 2 ? FONDO : colori[static_cast<size_t>(y / 2)];
        for (int x : {0, 183, 366})
            QCOMPARE(immagine.pixelColor(x, y), atteso);
    }
    // Row 0 takes entry 0, one step of 255 / 116 from white toward green: 255 - 2.2 rounds to 253.
    QCOMPARE(immagine.pixelColor(10, 0), QColor(253, 255, 253)); // white at the top, one step on
    QCOMPARE(immagine.pixelColor(10, 230), VERDE);               // green at the bottom
}

// Stripes are centred on multiples of the step, with the pen from Penna_Veneziana. At step 4 the
// pen is 2, so the stripes at 0, 4, 8, 12 and 16 cover p - 1 and p: rows 0, 3, 4, 7, 8 and so on,
// up to 15. At step 5 the pen is 3, so each stripe covers p - 1 to p + 1.
void TestShadePanel::wide_stripes_centred_on_their_rows_data()
{
    QTest::addColumn<int>("effetto");
    QTest::addColumn<int>("passo");
    QTest::addColumn<QString>("righe"); // rows (or columns) 0 .. 15: '#' stripe, '.' back colour
    QTest::newRow("step 4, 2 px") << 1 << 4 << QStringLiteral("#..##..##..##..#");
    QTest::newRow("step 5, 3 px") << 1 << 5 << QStringLiteral("##..###..###..##");
    QTest::newRow("columns, step 3, 1 px") << 3 << 3 << QStringLiteral("#..#..#..#..#..#");
}

void TestShadePanel::wide_stripes_centred_on_their_rows()
{
    QFETCH(int, effetto);
    QFETCH(int, passo);
    QFETCH(QString, righe);
    ShadePanel pannello;
    pannello.setBackColor(FONDO);
    // Both colours are the same red, so every stripe pixel differs from FONDO and only the
    // geometry is tested.
    pannello.setColor1(QColor(200, 0, 0));
    pannello.setColor2(QColor(200, 0, 0));
    pannello.setEffect(effetto);
    pannello.setStepWidth(static_cast<qint16>(passo));
    pannello.resize(16, 16);
    const QImage immagine = Dipinto(pannello);
    QString viste;
    for (int i = 0; i < 16; ++i) {
        // Effect 1 draws rows, so the sample runs down column 5. Effect 3 draws columns, so it
        // runs along row 5.
        const QPoint punto = effetto == 1 ? QPoint(5, i) : QPoint(i, 5);
        viste += immagine.pixelColor(punto) == FONDO ? QLatin1Char('.') : QLatin1Char('#');
    }
    QCOMPARE(viste, righe);
}

// Effect 7 paints no stripes, matching the empty line table for effect 7 above.
void TestShadePanel::other_effects_paint_the_back_colour_only()
{
    ShadePanel pannello;
    pannello.setBackColor(FONDO);
    pannello.setEffect(7);
    pannello.resize(30, 20);
    const QImage immagine = Dipinto(pannello);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            QCOMPARE(immagine.pixelColor(x, y), FONDO);
}

// Each grab after a change must show the new picture. Effect 0 shades from top to bottom, so row
// 49 shows the default green. After Color2 becomes blue, and again after the resize to 80, the
// bottom row is blue. Row 0 lies one step of 255 / 80 toward blue, so 255 - 3.2 rounds to 252.
void TestShadePanel::kept_picture_follows_every_change()
{
    ShadePanel pannello;
    QSignalSpy persistente(&pannello, &ShadePanel::AutoRedrawChanged);
    pannello.setAutoRedraw(true);
    QCOMPARE(persistente.count(), 1);
    pannello.setBackColor(FONDO);
    pannello.setEffect(0);
    pannello.resize(10, 50);
    QCOMPARE(Dipinto(pannello).pixelColor(5, 49), QColor(0, 255, 0));
    pannello.setColor2(QColor(0, 0, 255));
    QCOMPARE(Dipinto(pannello).pixelColor(5, 49), QColor(0, 0, 255));
    pannello.resize(10, 80);
    QCOMPARE(Dipinto(pannello).pixelColor(5, 79), QColor(0, 0, 255));
    QCOMPARE(Dipinto(pannello).pixelColor(5, 0), QColor(252, 252, 255));
}

// Colours are kept as RGB at the time they are set. A later palette change leaves Color1 as it
// was. The translucent HSV colour comes back with the Rgb spec and compares equal to an opaque
// QColor(0, 255, 0), so its alpha of 100 is not kept. The palette is restored at the end for the
// tests that follow.
void TestShadePanel::system_colour_is_stored_as_its_rgb_at_the_time()
{
    const QPalette prima = QApplication::palette();
    ShadePanel pannello;
    QCOMPARE(pannello.BackColor(), prima.color(QPalette::Button)); // the button face by default
    QSignalSpy colori(&pannello, &ShadePanel::Color1Changed);
    pannello.setColor1(prima.color(QPalette::Highlight));
    pannello.setColor2(QColor::fromHsv(120, 255, 255, 100)); // another colour spec, translucent
    QPalette dopo = prima;
    dopo.setColor(QPalette::Highlight, QColor(1, 2, 3));
    QApplication::setPalette(dopo);
    QCOMPARE(pannello.Color1(), prima.color(QPalette::Highlight).toRgb());
    QCOMPARE(pannello.Color2(), QColor(0, 255, 0));
    QCOMPARE(pannello.Color2().spec(), QColor::Rgb);
    QCOMPARE(colori.count(), 1);
    QApplication::setPalette(prima);
}

// The panel must be shown and exposed for real pointer moves to reach it. QTRY_COMPARE waits for
// the first event to be delivered. The move at (30, 40) is reported with the arguments 0, 0, 30
// and 40. The two later moves, both over the label, must leave the count at one.
void TestShadePanel::mouse_move_reported_over_the_panel_not_over_a_child()
{
    ShadePanel pannello;
    pannello.resize(200, 100);
    auto* etichetta = new QLabel(QStringLiteral("figlio"), &pannello);
    etichetta->setGeometry(100, 0, 100, 100);
    etichetta->setMouseTracking(true); // sees the moves and passes them on to the panel
    pannello.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pannello));
    QSignalSpy mosse(&pannello, &ShadePanel::MouseMove);
    QTest::mouseMove(&pannello, QPoint(30, 40));
    QTRY_COMPARE(mosse.count(), 1);
    QCOMPARE(mosse.at(0), (QList<QVariant>{0, 0, 30, 40}));
    QTest::mouseMove(&pannello, QPoint(150, 40)); // over the label
    QTest::mouseMove(etichetta, QPoint(60, 50));
    QCOMPARE(mosse.count(), 1);
}

BASTELLI_TEST(TestShadePanel)
#include "test_shade_panel.moc"
