// What a drag of our rod type may carry: it can come from another program too.
#include "sheet/rod_drag.h"
#include "support/test_registry.h"

#include <QMimeData>
#include <QTest>
#include <memory>

class TestRodDrag : public QObject
{
    Q_OBJECT
private slots:
    // The rows expect Decodifica_Trascinamento to accept a valid colour with sizes from 25 by 25
    // up to 250 along either side. It must refuse a 275 or 10000 length, a zero height, a negative
    // width and an invalid QColor.
    void only_rods_of_the_box_are_taken_data()
    {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<bool>("preso");
        QTest::newRow("rod 1") << QSize(25, 25) << QColor(Qt::white) << true;
        QTest::newRow("rod 10 lying") << QSize(250, 25) << QColor(Qt::red) << true;
        QTest::newRow("rod 10 standing") << QSize(25, 250) << QColor(Qt::red) << true;
        QTest::newRow("length 11") << QSize(275, 25) << QColor(Qt::red) << false;
        QTest::newRow("length 400") << QSize(10000, 25) << QColor(Qt::red) << false;
        QTest::newRow("no height") << QSize(75, 0) << QColor(Qt::red) << false;
        QTest::newRow("negative") << QSize(-75, 25) << QColor(Qt::red) << false;
        QTest::newRow("no colour") << QSize(75, 25) << QColor() << false;
    }
    void only_rods_of_the_box_are_taken()
    {
        QFETCH(QSize, dimensione);
        QFETCH(QColor, colore);
        QFETCH(bool, preso);
        // The rod is encoded with grab point (3, 4) and decoded straight back. The unique_ptr
        // takes the returned QMimeData, so each data row frees its own.
        const std::unique_ptr<QMimeData> dati(Codifica_Trascinamento({colore, dimensione, {3, 4}}));
        const auto bastello = Decodifica_Trascinamento(dati.get());
        QCOMPARE(bastello.has_value(), preso);
        // The fields are read only for accepted rows, since dereferencing an empty optional is
        // undefined.
        if (preso) {
            QCOMPARE(bastello->dimensione, dimensione);
            QCOMPARE(bastello->colore, colore);
            QCOMPARE(bastello->Punto_Presa, QPoint(3, 4));
        }
    }

    void garbage_is_refused()
    {
        QMimeData dati;
        // Three stray bytes under the rod's own MIME type must be refused, and so must a null
        // QMimeData pointer.
        dati.setData(QLatin1String(MIME_BASTELLO), QByteArray("\x01\x02\x03", 3));
        QVERIFY(!Decodifica_Trascinamento(&dati));
        QVERIFY(!Decodifica_Trascinamento(nullptr));
    }
};

BASTELLI_TEST(TestRodDrag)
#include "test_rod_drag.moc"
