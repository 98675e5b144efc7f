/*
 * Tests DialoghiStampaQt's message box and PDF save dialog by driving the real Qt dialogs while
 * their blocking calls run. Each test arms Quando_Aperto before making the call, because Messaggio
 * and Percorso_Pdf return only once the dialog closes. The armed action finds the active modal
 * widget, records what it shows into locals captured by reference, and then clicks or types to
 * close it. The comparisons run after the call returns, so they see both the recorded state and
 * the call's result.
 */
#include "rodbox/print_dialogs_qt.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Acts on the modal dialog once it is up, as the user would; the dialog's own loop runs meanwhile.
// Gives up after a few seconds, so a dialog that never shows fails the test instead of hanging it.
void Quando_Aperto(std::function<void(QWidget*)> azione, int tentativi = 500)
{
    // The first attempt has no delay, so it fires as soon as the dialog's loop starts handling
    // events. Each retry passes a count below 500 and so waits 10 ms, which gives about 5 s in all
    // with the default of 500.
    QTimer::singleShot(tentativi == 500 ? 0 : 10, [azione = std::move(azione), tentativi] {
        // If no modal widget exists yet, the timer is armed again with one attempt fewer. When the
        // count reaches 0, no further timer is set.
        if (QWidget* dialogo = QApplication::activeModalWidget())
            azione(dialogo);
        else if (tentativi > 0)
            Quando_Aperto(azione, tentativi - 1);
    });
}

} // namespace

class TestPrintDialogs : public QObject
{
    Q_OBJECT

private slots:
    void message_box_data();
    void message_box();
    void save_dialog_starts_at_the_proposal_and_adds_the_suffix();
    void save_dialog_cancelled_gives_nothing();
    void save_dialog_opens_in_the_middle_of_the_screen();
};

// Each row gives the icon asked for, the buttons asked for, what to press, the QMessageBox icon
// expected, the button texts expected and the answer expected.
void TestPrintDialogs::message_box_data()
{
    QTest::addColumn<int>("icona");
    QTest::addColumn<QList<int>>("pulsanti");
    QTest::addColumn<QString>("azione"); // a button's text to click, or a key
    QTest::addColumn<int>("icona_qt");
    QTest::addColumn<QStringList>("testi");
    QTest::addColumn<int>("risposta");

    // Enum values are stored as int so the data columns need no extra metatype registration.
    const int Ok = int(Risposta::Ok), Si = int(Risposta::Si), No = int(Risposta::No), Pdf = int(Risposta::Salva_Pdf);
    const int errore = int(IconaMessaggio::Errore), info = int(IconaMessaggio::Informazione),
              avviso = int(IconaMessaggio::Avviso);
    // "Salva PDF..." equals a button's text, so that button is clicked with the mouse.
    QTest::newRow("no printer: Salva PDF...") << errore << QList<int>{Ok, Pdf} << "Salva PDF..."
                                             << int(QMessageBox::Critical) << QStringList{"OK", "Salva PDF..."} << Pdf;
    QTest::newRow("no printer: OK") << errore << QList<int>{Ok, Pdf} << "OK" << int(QMessageBox::Critical)
                                    << QStringList{"OK", "Salva PDF..."} << Ok;
    // "Esc" matches no button text, so the Escape key is sent; the row expects Esc on the
    // no-printer box to answer Ok.
    QTest::newRow("no printer: Esc is OK") << errore << QList<int>{Ok, Pdf} << "Esc" << int(QMessageBox::Critical)
                                           << QStringList{"OK", "Salva PDF..."} << Ok;
    QTest::newRow("warning: Enter") << avviso << QList<int>{Ok} << "Enter" << int(QMessageBox::Warning)
                                    << QStringList{"OK"} << Ok;
    // The expected texts keep the "&" mnemonic markers exactly as the buttons report them. Return
    // on this box gives Si, so Si is the default button.
    QTest::newRow("confirmation: Enter is Yes") << info << QList<int>{Si, No} << "Enter"
                                                << int(QMessageBox::Information) << QStringList{"&Sì", "&No"} << Si;
    QTest::newRow("confirmation: No") << info << QList<int>{Si, No} << "&No" << int(QMessageBox::Information)
                                      << QStringList{"&Sì", "&No"} << No;
    QTest::newRow("confirmation: Esc is No") << info << QList<int>{Si, No} << "Esc"
                                             << int(QMessageBox::Information) << QStringList{"&Sì", "&No"} << No;
}

void TestPrintDialogs::message_box()
{
    QFETCH(int, icona);
    QFETCH(QList<int>, pulsanti);
    QFETCH(QString, azione);
    QFETCH(int, icona_qt);
    QFETCH(QStringList, testi);
    QFETCH(int, risposta);

    // The parent is shown and passed to DialoghiStampaQt, so the test can check that the box is
    // parented to it.
    QWidget genitore;
    genitore.show();
    QList<Risposta> scelte;
    for (int p : pulsanti)
        scelte << Risposta(p);

    QString titolo, testo;
    int icona_vista = -1;
    QStringList testi_visti;
    QWidget* genitore_visto = nullptr;
    Quando_Aperto([&](QWidget* dialogo) {
        // Any other modal widget is closed instead of acted on. The call then returns, and the
        // comparisons below fail rather than the test hanging.
        auto* box = qobject_cast<QMessageBox*>(dialogo);
        if (!box) {
            dialogo->close();
            return;
        }
        titolo = box->windowTitle();
        testo = box->text();
        icona_vista = box->icon();
        genitore_visto = box->parentWidget();
        QAbstractButton* da_premere = nullptr;
        // In the order the box shows them.
        for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons()) {
            testi_visti << b->text();
            // The action string is compared with the raw button text, ampersand included.
            if (b->text() == azione)
                da_premere = b;
        }
        // If no button matched, the action names a key: "Esc" sends Escape and any other text,
        // such as "Enter", sends Return.
        if (da_premere)
            QTest::mouseClick(da_premere, Qt::LeftButton);
        else
            QTest::keyClick(box, azione == QLatin1String("Esc") ? Qt::Key_Escape : Qt::Key_Return);
    });

    DialoghiStampaQt dialoghi(&genitore);
    const Risposta r = dialoghi.Messaggio(IconaMessaggio(icona), QStringLiteral("Prima riga.\nSeconda riga."), scelte);
    QCOMPARE(int(r), risposta);
    // The title is the same for every icon and button set.
    QCOMPARE(titolo, QStringLiteral("Bastelli"));
    QCOMPARE(icona_vista, icona_qt);
    QCOMPARE(genitore_visto, &genitore);
    // Both lists are sorted, so the check ignores the order in which the button box lays its
    // buttons out.
    testi_visti.sort();
    testi.sort();
    QCOMPARE(testi_visti, testi);
    // Both lines, on lines of their own.
    QVERIFY2(testo.contains(QStringLiteral("Prima riga.<br>Seconda riga.")), qPrintable(testo));
}

// The proposal is a full path, and the dialog must open in its folder with its file name filled
// in. Typing a name with no suffix must give back that name with ".pdf" added, in the same folder.
void TestPrintDialogs::save_dialog_starts_at_the_proposal_and_adds_the_suffix()
{
    QTemporaryDir cartella;
    QString cartella_vista, nome_visto;
    Quando_Aperto([&](QWidget* dialogo) {
        auto* file = qobject_cast<QFileDialog*>(dialogo);
        if (!file) {
            dialogo->close();
            return;
        }
        cartella_vista = file->directory().absolutePath();
        // The file name field is looked up by Qt's object name. If it is not found, the dialog is
        // rejected so the call returns and the comparisons fail.
        auto* nome = file->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nome) {
            file->reject();
            return;
        }
        nome_visto = nome->text();
        // Selecting all first makes the typed "scheda" replace the proposed "Bastelli.pdf" instead
        // of being appended to it.
        nome->selectAll();
        QTest::keyClicks(nome, QStringLiteral("scheda"));
        QTest::keyClick(nome, Qt::Key_Return);
    });

    DialoghiStampaQt dialoghi(nullptr);
    const QString percorso = dialoghi.Percorso_Pdf(cartella.filePath(QStringLiteral("Bastelli.pdf")));
    QCOMPARE(cartella_vista, QDir(cartella.path()).absolutePath());
    QCOMPARE(nome_visto, QStringLiteral("Bastelli.pdf"));
    // Only "scheda" was typed, so the ".pdf" here must come from Percorso_Pdf.
    QCOMPARE(percorso, QDir(cartella.path()).absoluteFilePath(QStringLiteral("scheda.pdf")));
}

void TestPrintDialogs::save_dialog_cancelled_gives_nothing()
{
    QTemporaryDir cartella;
    // Escape cancels whatever modal widget comes up, and the cancelled call must give an empty
    // path.
    Quando_Aperto([](QWidget* dialogo) { QTest::keyClick(dialogo, Qt::Key_Escape); });

    DialoghiStampaQt dialoghi(nullptr);
    QVERIFY(dialoghi.Percorso_Pdf(cartella.filePath(QStringLiteral("Bastelli.pdf"))).isEmpty());
}

// The box that asks stands near the screen's right edge: the dialog is centred on the screen, not on it.
void TestPrintDialogs::save_dialog_opens_in_the_middle_of_the_screen()
{
    QWidget box;
    const QRect schermo = box.screen()->geometry();
    // The box is 280 px wide and starts 300 px left of the screen's right edge, 100 px down. A
    // dialog centred on this box would land far right of the screen's centre.
    box.setGeometry(schermo.right() - 300, schermo.top() + 100, 280, 246);
    box.show();
    // The wait ensures the box is on screen at its position before the dialog opens, so a dialog
    // placed relative to the box would really be off-centre.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QTemporaryDir cartella;
    QRect visto;
    // Closing counts as a cancel, which is why the result checked below is empty.
    Quando_Aperto([&](QWidget* dialogo) {
        visto = dialogo->frameGeometry();
        dialogo->close();
    });
    DialoghiStampaQt dialoghi(&box);
    QVERIFY(dialoghi.Percorso_Pdf(cartella.filePath(QStringLiteral("Bastelli.pdf"))).isEmpty());
    // A non-empty rectangle shows the action ran and saw the dialog.
    QVERIFY(!visto.isEmpty());
    // A tolerance of 1 px allows for integer rounding of the centres when a width or height is
    // odd.
    QVERIFY2(qAbs(visto.center().x() - schermo.center().x()) <= 1 && qAbs(visto.center().y() - schermo.center().y()) <= 1,
             qPrintable(QStringLiteral("dialog at %1,%2 %3x%4")
                            .arg(visto.x()).arg(visto.y()).arg(visto.width()).arg(visto.height())));
}

BASTELLI_TEST(TestPrintDialogs)
#include "test_print_dialogs.moc"
