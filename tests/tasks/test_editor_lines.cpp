#include "controls/text_line.h"
#include "support/sheet_fixture.h"
#include "support/test_registry.h"
#include "tasks/editor_lines.h"
#include "tasks/text_line_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace {
// Typed one character a key, as a keyboard layout that has them types them (QTest types ASCII only).
void Digita(QWidget* campo, const QString& testo)
{
    for (const QChar c : testo) {
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(campo, &giu);
        QCoreApplication::sendEvent(campo, &su);
    }
}
} // namespace

class TestEditorLines : public QObject
{
    Q_OBJECT
private slots:
    void whatALineTakes_data();
    void whatALineTakes();
    void noLongerThanTheFileHolds();
    void theFirstLineStays();
};

void TestEditorLines::whatALineTakes_data()
{
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<bool>("incollato");
    QTest::addColumn<QString>("testo");
    QTest::newRow("accents and the euro typed") << "Perché 5 €?" << false << "Perché 5 €?";
    QTest::newRow("a letter the code page lacks typed") << "aЖb" << false << "ab";
    QTest::newRow("two lines pasted") << "due\r\nrighe\nqui" << true << "due righe qui";
    QTest::newRow("a tab pasted") << "a\tb" << true << "a b";
    QTest::newRow("an emoji pasted") << "ok 😀!" << true << "ok !";
}

// Every way in keeps to what a task file stores unchanged, in the text lines and the solution line.
void TestEditorLines::whatALineTakes()
{
    QFETCH(QString, scritto);
    QFETCH(bool, incollato);
    QFETCH(QString, testo);
    FoglioDiProva f;
    LineeTesto linee(*f.foglio);
    for (Info* linea : {linee.Info1(0), linee.Info2()}) {
        if (incollato) {
            QApplication::clipboard()->setText(scritto);
            QTest::keyClick(linea->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Digita(linea->focusProxy(), scritto);
        }
        QCOMPARE(linea->Text(), testo);
    }
}

// No more characters than keep the record within a read's 254 wherever the line goes on this sheet.
void TestEditorLines::noLongerThanTheFileHolds()
{
    FoglioDiProva f;
    LineeTesto linee(*f.foglio);
    const int massimo = Lunghezza_Massima_Sul_Foglio(f.foglio->size());
    QCOMPARE(massimo, 236);
    Info* linea = linee.Crea();
    QTest::keyClicks(linea->focusProxy(), QString(massimo - 1, QLatin1Char('a')));
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(linea->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(linea->Text(), QString(massimo - 1, QLatin1Char('a')) + QLatin1Char('x'));
    QTest::keyClicks(linea->focusProxy(), QStringLiteral("b"));
    QCOMPARE(linea->Text().size(), massimo);
}

void TestEditorLines::theFirstLineStays()
{
    FoglioDiProva f;
    LineeTesto linee(*f.foglio);
    QVERIFY(!linee.Info1(0)->isVisibleTo(f.foglio));
    QVERIFY(!linee.Info2()->isVisibleTo(f.foglio));
    Info* seconda = linee.Crea();
    QCOMPARE(seconda, linee.Info1(1));
    Info* terza = linee.Crea();
    QCOMPARE(terza, linee.Info1(2));
    linee.Elimina(1);
    QVERIFY(!linee.Info1(1));
    // The next one takes the number above the highest, not the freed one.
    Info* quarta = linee.Crea();
    QCOMPARE(quarta, linee.Info1(3));
    linee.Elimina(0);
    QVERIFY(linee.Info1(0));
    linee.Elimina_Aggiunte();
    QCOMPARE(linee.Tutte(), std::vector<Info*>{linee.Info1(0)});
}

BASTELLI_TEST(TestEditorLines)
#include "test_editor_lines.moc"
