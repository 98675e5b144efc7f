#include "core/on_screen.h"
#include "support/test_registry.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

class TestOnScreen : public QObject
{
    Q_OBJECT

private slots:
    // Never at once, not before each shown window is on the display, and only once.
    void dopo_ogni_finestra_sullo_schermo()
    {
        QWidget prima, seconda;
        prima.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prima));
        // Shown but kept off the display: the screen is not out yet.
        seconda.setAttribute(Qt::WA_DontShowOnScreen);
        seconda.show();
        QObject contesto;
        int volte = 0;
        Quando_Sullo_Schermo({&prima, &seconda}, &contesto, [&volte] { ++volte; });
        QCOMPARE(volte, 0);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(volte, 0);

        // Hidden before it came out (the rod box while "Chi sei?" asks), it holds nothing up.
        seconda.hide();
        QTRY_COMPARE(volte, 1);
        seconda.setAttribute(Qt::WA_DontShowOnScreen, false);
        seconda.show();
        QTRY_COMPARE(volte, 1);
        seconda.hide();
        seconda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seconda));
        QCoreApplication::processEvents();
        QCOMPARE(volte, 1);
    }

    // The one who asked is gone: nothing runs.
    void contesto_distrutto_prima()
    {
        QWidget finestra;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        auto contesto = std::make_unique<QObject>();
        bool chiamato = false;
        Quando_Sullo_Schermo({&finestra}, contesto.get(), [&chiamato] { chiamato = true; });
        contesto.reset();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!chiamato);
    }
};

BASTELLI_TEST(TestOnScreen)
#include "test_on_screen.moc"
