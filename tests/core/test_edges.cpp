/*
 * Paints a sunken 3D edge with Disegna_Bordo_3D onto a 10 x 10 yellow image and reads single
 * pixels. It expects two outer and two inner lines in fixed greys and white, and some spots that
 * must stay yellow.
 */
#include "core/edges.h"
#include "support/test_registry.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TestEdges : public QObject
{
    Q_OBJECT

private slots:
    void lines_of_a_sunken_edge_data();
    void lines_of_a_sunken_edge();
};

void TestEdges::lines_of_a_sunken_edge_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colore");
    // A 10 x 10 well at (0, 0) on white.
    QTest::newRow("outer top") << QPoint(7, 0) << QColor(128, 128, 128);
    QTest::newRow("outer left") << QPoint(0, 7) << QColor(128, 128, 128);
    // The bottom and right lines sit at 8, not at the rectangle's bottom() and right() of 9. The
    // yellow expected in the last row and column shows that the edge stops one pixel short on
    // those sides.
    QTest::newRow("outer bottom") << QPoint(1, 8) << QColor(255, 255, 255);
    QTest::newRow("outer right") << QPoint(8, 1) << QColor(255, 255, 255);
    QTest::newRow("inner top") << QPoint(6, 1) << QColor(64, 64, 64);
    QTest::newRow("inner left") << QPoint(1, 6) << QColor(64, 64, 64);
    QTest::newRow("inner bottom") << QPoint(2, 7) << QColor(227, 227, 227);
    QTest::newRow("inner right") << QPoint(7, 2) << QColor(227, 227, 227);
    QTest::newRow("inside untouched") << QPoint(4, 4) << QColor(Qt::yellow);
    QTest::newRow("last column untouched") << QPoint(9, 4) << QColor(Qt::yellow);
    QTest::newRow("last row untouched") << QPoint(4, 9) << QColor(Qt::yellow);
}

void TestEdges::lines_of_a_sunken_edge()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colore);
    QImage immagine(10, 10, QImage::Format_RGB32);
    immagine.fill(Qt::yellow);
    {
        // The painter lives in its own scope so it is destroyed, which ends the painting, before
        // any pixel is read.
        QPainter p(&immagine);
        Disegna_Bordo_3D(p, immagine.rect(), BORDO_INCASSATO);
    }
    QCOMPARE(immagine.pixelColor(pixel), colore);
}

BASTELLI_TEST(TestEdges)
#include "test_edges.moc"
