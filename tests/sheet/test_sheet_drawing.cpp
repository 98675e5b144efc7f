/*
 * These tests check how the sheet paints. They cover the grid on a bare image, and the gradient
 * and grid drawn both into an image and through a pixmap. They also cover the bin's rectangle and
 * picture, backgrounds that wipe persistent drawings, transient drawings that last one grab, and
 * animated typing against text written once. Tests on a live sheet build a FoglioDiProva, show it
 * and verify it is exposed before drawing. The last test runs the sheet_pixels helper once for
 * each QT_SCALE_FACTOR row and reads its printed report.
 */
#include "core/fills.h"
#include "core/rod_catalogue.h"
#include "core/typed_text.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"
#include "support/sheet_fixture.h"
#include "support/test_registry.h"
#include "support/test_services.h"

#include <QPainter>
#include <QProcess>
#include <QPixmap>
#include <QTest>

class TestSheetDrawing : public QObject
{
    Q_OBJECT
private slots:
    void gridLines();
    void directAndPaintedPathsAgree();
    void binRectangle();
    void backgroundWipesEarlierDrawings();
    void transientDrawingLastsOneRepaint();
    void typedTextLooksLikeTextDrawnOnce();
    void scaled_sheet_reaches_the_screen_as_before_data();
    void scaled_sheet_reaches_the_screen_as_before();
};

void TestSheetDrawing::gridLines()
{
    QImage foglio(800, 540, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    {
        QPainter p(&foglio);
        Disegna_Griglia(p, foglio.size());
    }
    // Counting grey pixels along row 12 and column 12 counts the lines. Thirty-two verticals in
    // 800 pixels, the last at 775, means a 25-pixel pitch (0, 25, …, 775). Grey at (775, 539) and
    // white at (776, 539) show one-pixel lines that reach the bottom row.
    const QColor grigio(192, 192, 192);
    int verticali = 0;
    for (int x = 0; x < 800; ++x)
        verticali += foglio.pixelColor(x, 12) == grigio;
    int orizzontali = 0;
    for (int y = 0; y < 540; ++y)
        orizzontali += foglio.pixelColor(12, y) == grigio;
    QCOMPARE(verticali, 32);   // x = 0 .. 775; the line at 800 falls just outside
    QCOMPARE(orizzontali, 22); // y = 0 .. 525
    QCOMPARE(foglio.pixelColor(775, 539), grigio);
    QCOMPARE(foglio.pixelColor(776, 539), QColor(Qt::white));
}

void TestSheetDrawing::directAndPaintedPathsAgree()
{
    // Straight into an image, and through the painter on a pixmap: the same pixels.
    const QSize dimensione(310, 160);
    const auto disegna = [&](QPaintDevice& dispositivo) {
        QPainter p(&dispositivo);
        // The checks below expect the low byte of each value in red. So 0xFFFFFE gives (254, 255,
        // 255) near the top, and 0xDDDDDC gives (220, 221, 221) on the last row.
        Sfumatura(p, QRect(QPoint(0, 0), dimensione), Colore_BGR(0xFFFFFE), Colore_BGR(0xDDDDDC),
                  ModoSfumatura::Verticale);
        Disegna_Griglia(p, dimensione);
    };
    QImage diretta(dimensione, QImage::Format_RGB32);
    disegna(diretta);
    QPixmap dipinta(dimensione);
    disegna(dipinta);
    // The pixmap's format may differ, so it is converted to RGB32 and only the pixels are
    // compared.
    QCOMPARE(dipinta.toImage().convertToFormat(QImage::Format_RGB32), diretta);
    QCOMPARE(diretta.pixelColor(3, 1), QColor(254, 255, 255));
    QCOMPARE(diretta.pixelColor(3, 159), QColor(220, 221, 221));
}

void TestSheetDrawing::binRectangle()
{
    // 800 − 736 = 64 wide and 570 − 476 = 94 tall. The rectangle sits at the right edge and
    // reaches the window's height of 570, not the sheet's 540.
    QCOMPARE(Rettangolo_Cestino({800, 540}, {800, 570}), (Rettangolo{736, 476, 800, 570}));
    FoglioDiProva mostrato(QSize(800, 570), QRect(0, 30, 800, 540));
    mostrato.mostra();
    QVERIFY(mostrato.esposto());
    Foglio& foglio = *mostrato.foglio;
    Disegna_Sfondo(foglio);
    QCOMPARE(Disegna_Cestino(foglio, mostrato.finestra.size()), (Rettangolo{736, 476, 800, 570}));
    QCOMPARE(foglio.Cestino(), (Rettangolo{736, 476, 800, 570}));
    // The picture lies inside (752, 492) .. (784, 524): something darker than the sheet is there.
    bool disegnato = false;
    // The scan stops at the first pixel with lightness under 150.
    for (int y = 492; y < 524 && !disegnato; ++y)
        for (int x = 752; x < 784 && !disegnato; ++x)
            disegnato = foglio.Immagine().pixelColor(x, y).lightness() < 150;
    QVERIFY(disegnato);
    // A later background keeps the rectangle for the activities that draw no bin.
    Disegna_Sfondo(foglio);
    QCOMPARE(foglio.Cestino(), (Rettangolo{736, 476, 800, 570}));
}

// A red square drawn with auto-redraw on is in the stored image. After Disegna_Sfondo it is gone
// and AutoRedraw has been switched off.
void TestSheetDrawing::backgroundWipesEarlierDrawings()
{
    FoglioDiProva mostrato(QSize(400, 300), QRect(0, 0, 400, 300));
    mostrato.mostra();
    QVERIFY(mostrato.esposto());
    Foglio& foglio = *mostrato.foglio;
    foglio.setAutoRedraw(true);
    foglio.Disegna([](QPainter& p) { p.fillRect(30, 30, 10, 10, Qt::red); });
    QCOMPARE(foglio.Immagine().pixelColor(35, 35), QColor(Qt::red));
    Disegna_Sfondo(foglio);
    QVERIFY(foglio.Immagine().pixelColor(35, 35) != QColor(Qt::red));
    QVERIFY(!foglio.AutoRedraw());
}

// With AutoRedraw left off after the background, the blue square shows in the first grab only.
// Immagine() never holds it, and the second grab no longer shows it.
void TestSheetDrawing::transientDrawingLastsOneRepaint()
{
    FoglioDiProva mostrato(QSize(200, 200), QRect(0, 0, 200, 200));
    mostrato.mostra();
    QVERIFY(mostrato.esposto());
    Foglio& foglio = *mostrato.foglio;
    Disegna_Sfondo(foglio);
    foglio.Disegna([](QPainter& p) { p.fillRect(50, 50, 10, 10, Qt::blue); });
    QCOMPARE(foglio.grab().toImage().pixelColor(55, 55), QColor(Qt::blue));
    QVERIFY(foglio.Immagine().pixelColor(55, 55) != QColor(Qt::blue));
    QVERIFY(foglio.grab().toImage().pixelColor(55, 55) != QColor(Qt::blue));
}

void TestSheetDrawing::typedTextLooksLikeTextDrawnOnce()
{
    FoglioDiProva mostrato(QSize(600, 200), QRect(0, 0, 600, 200));
    mostrato.mostra();
    QVERIFY(mostrato.esposto());
    Foglio& foglio = *mostrato.foglio;
    ServiziProva servizi;
    const QString testo = QStringLiteral("COSTRUISCI QUELLO CHE VUOI");

    Disegna_Sfondo(foglio);
    foglio.setAutoRedraw(true);
    foglio.Scrivi_Testo(testo, QPointF(25, 30));
    // copy() takes a deep copy, so the reference keeps the one-shot text whatever later drawing
    // does.
    const QImage una_volta = foglio.Immagine().copy();

    Disegna_Sfondo(foglio);
    // AutoRedraw is set again after each background, since Disegna_Sfondo turns it off.
    foglio.setAutoRedraw(true);
    Scrivi_Animato(servizi.pacing, servizi.suoni, foglio, testo, 25, 30, 10, false, 0);
    QCOMPARE(foglio.Immagine(), una_volta);

    // Something else drawn between two characters stays: the next pass does not put back the old line.
    Disegna_Sfondo(foglio);
    foglio.setAutoRedraw(true);
    // "CO" is written, then a red square is drawn at 200..210 by 30..40, then "COS" at the same
    // point. Pixel (205, 35) must stay red.
    foglio.Scrivi_Testo(QStringLiteral("CO"), QPointF(25, 30));
    foglio.Disegna([](QPainter& p) { p.fillRect(200, 30, 10, 10, Qt::red); });
    foglio.Scrivi_Testo(QStringLiteral("COS"), QPointF(25, 30));
    QCOMPARE(foglio.Immagine().pixelColor(205, 35), QColor(Qt::red));
}

void TestSheetDrawing::scaled_sheet_reaches_the_screen_as_before_data()
{
    QTest::addColumn<QString>("fattore");
    QTest::newRow("1.25") << "1.25";
    QTest::newRow("1.5") << "1.5";
    QTest::newRow("2.75") << "2.75";
}

// The sheet's images are copied to the screen one to one now, where the painter used to scale
// them: a scaled screen gets every pixel as before, grid lines and transient drawings alike.
void TestSheetDrawing::scaled_sheet_reaches_the_screen_as_before()
{
    QFETCH(QString, fattore);
    // The helper sits beside the test binary and runs with the row's scale factor. It must finish
    // within 60 seconds with exit code 0, print "densita" followed by that factor, and print the
    // line "diversi 0".
    QProcess aiutante;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), fattore);
    aiutante.setProcessEnvironment(env);
    aiutante.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sheet_pixels"));
    QVERIFY(aiutante.waitForFinished(60000));
    QCOMPARE(aiutante.exitCode(), 0);
    const QString uscita = QString::fromLocal8Bit(aiutante.readAllStandardOutput());
    // On failure the whole helper output is printed, so the mismatch can be read.
    QVERIFY2(uscita.contains(QStringLiteral("densita ") + fattore + QLatin1Char('\n')), qPrintable(uscita));
    QVERIFY2(uscita.contains(QStringLiteral("diversi 0\n")), qPrintable(uscita));
}

BASTELLI_TEST(TestSheetDrawing)
#include "test_sheet_drawing.moc"
