#include "app/qt_language.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

// Qt's own buttons speak Italian once the translation is installed (make test installs it, as the
// package recommends it).
class TestTestiQt : public QObject
{
    Q_OBJECT

private slots:
    void pulsanti_in_italiano();
};

void TestTestiQt::pulsanti_in_italiano()
{
    QMessageBox prima;
    prima.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(prima.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));

    QVERIFY(Usa_Testi_Qt_Italiani());
    QMessageBox dopo;
    dopo.setStandardButtons(QMessageBox::Cancel | QMessageBox::Close);
    QCOMPARE(dopo.button(QMessageBox::Cancel)->text(), QStringLiteral("Annulla"));
    QCOMPARE(dopo.button(QMessageBox::Close)->text(), QStringLiteral("Chiudi"));
}

BASTELLI_TEST(TestTestiQt)
#include "test_qt_language.moc"
