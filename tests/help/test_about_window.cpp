/*
 * Drives the about window through its public accessors: its texts, its layout over the shaded
 * panel, its links, its OK button and its opening from the help desk. Every link goes through an
 * ApriFinto, which records the link and answers at once, so no real program is started. With a
 * failing opener the window is expected to show a message box and stay open. With a succeeding one
 * it is expected to destroy itself, which the tests see as a QPointer turning null. Message boxes
 * and Mostra_Informazioni block, so the checks on them are queued on a zero-delay timer before the
 * blocking call.
 */
#include "controls/shade_panel.h"
#include "core/program_info.h"
#include "help/about_window.h"
#include "help/fake_opener.h"
#include "help/help_desk.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace {
// What a message box showed. It stays empty when no modal box was found, so the comparisons made
// after it then fail.
struct Messaggio
{
    QString titolo;
    QString testo;
    QMessageBox::StandardButtons pulsanti;
};

// Answers the next modal message box with OK, noting what it said.
void Rispondi_Al_Messaggio(Messaggio& visto)
{
    // A zero-delay timer fires only once an event loop runs, which here is the box's own modal
    // loop. So this must be called before the click that raises the box, and visto must outlive
    // that click.
    QTimer::singleShot(0, [&visto] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        visto = {box->windowTitle(), box->text(), box->standardButtons()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}
} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT
private slots:
    void texts_version_and_credits();
    void layout_on_the_shaded_panel();
    void mail_link_opens_a_new_mail_and_closes_data();
    void mail_link_opens_a_new_mail_and_closes();
    void banner_opens_the_website();
    void link_that_cannot_be_opened_says_so_and_stays();
    void enter_closes_through_ok();
    void opened_modal_over_its_owner_and_centred();

private:
    frmAbout* Apri(ApriCollegamenti& apri);
    ApriFinto m_apri;
};

frmAbout* TestAboutWindow::Apri(ApriCollegamenti& apri)
{
    // Form_Load runs before show. A window that never gets exposed comes back as null, which each
    // test's QVERIFY turns into a failure.
    auto* finestra = new frmAbout(nullptr, apri);
    finestra->Form_Load();
    finestra->show();
    return QTest::qWaitForWindowExposed(finestra) ? finestra : nullptr;
}

void TestAboutWindow::texts_version_and_credits()
{
    QPointer<frmAbout> finestra = Apri(m_apri);
    QVERIFY(finestra);
    QCOMPARE(finestra->windowTitle(), QStringLiteral("About"));
    QCOMPARE(finestra->Label5()->text(), QStringLiteral("Bastelli,"));
    QCOMPARE(finestra->Label7()->text(), QStringLiteral("il programma"));
    QCOMPARE(finestra->Label6()->text(), QStringLiteral("4.0.0"));
    const QStringList righe = finestra->Label4()->text().split(QLatin1Char('\n'));
    QCOMPARE(righe.size(), 3);
    QCOMPARE(righe[0], QStringLiteral("Programma Freeware  che propone una serie di attività"));
    QCOMPARE(righe[2], QStringLiteral("Ottimizzato per una risoluzione di schermo 800x600 o superiore"));
    QCOMPARE(finestra->Link(0)->text(), QString::fromUtf8(AUTORE));
    QCOMPARE(finestra->Link(1)->text(), QString::fromUtf8(COLLABORATORE));
    QCOMPARE(finestra->Command1()->text(), QStringLiteral("OK"));
    // The two mail links and the banner image are the clickable parts and carry a custom cursor,
    // while Label4 keeps the arrow; the banner test later shows that Label4 opens nothing.
    for (QWidget* collegamento : {static_cast<QWidget*>(finestra->Link(0)), static_cast<QWidget*>(finestra->Link(1)),
                                  static_cast<QWidget*>(finestra->Image1())})
        QCOMPARE(collegamento->cursor().shape(), Qt::BitmapCursor); // the hand over the letter
    QCOMPARE(finestra->Label4()->cursor().shape(), Qt::ArrowCursor);
    delete finestra;
}

void TestAboutWindow::layout_on_the_shaded_panel()
{
    QPointer<frmAbout> finestra = Apri(m_apri);
    QVERIFY(finestra);
    QCOMPARE(finestra->size(), QSize(366, 235));
    ShadePanel* pannello = finestra->SHP();
    // The panel covers the whole 366x235 client area, so its gradient is the window's background.
    QCOMPARE(pannello->geometry(), finestra->rect());
    QCOMPARE(pannello->Color1(), QColor(255, 255, 255));
    QCOMPARE(pannello->Color2(), QColor(0, 192, 192));
    QCOMPARE(pannello->Effect(), 1);
    QCOMPARE(pannello->StepWidth(), qint16(2));
    QCOMPARE(finestra->Label4()->geometry(), QRect(23, 64, 317, 44));
    QCOMPARE(finestra->Image1()->geometry(), QRect(115, 209, 134, 14));
    QCOMPARE(finestra->Command1()->geometry(), QRect(299, 202, 63, 28));
    QCOMPARE(finestra->Link(0)->pos(), QPoint(186, 137));
    QCOMPARE(finestra->Link(1)->pos(), QPoint(186, 163));
    // Nothing cut off: every text fits its label and every label the window.
    const QFontMetrics metrica(finestra->Label4()->font());
    // Each line of Label4's text must fit the label's 317-pixel width, and three line spacings
    // must fit its 44-pixel height.
    for (const QString& riga : finestra->Label4()->text().split(QLatin1Char('\n')))
        QVERIFY2(metrica.horizontalAdvance(riga) <= 317, qPrintable(riga));
    QVERIFY(3 * metrica.lineSpacing() <= 44);
    for (QLabel* etichetta : pannello->findChildren<QLabel*>()) {
        QVERIFY(finestra->rect().contains(etichetta->geometry()));
        // Label4 is left out because its fixed box is checked above. Every other label with text
        // must have exactly its preferred size, which rules out clipped text.
        if (!etichetta->text().isEmpty() && etichetta != finestra->Label4())
            QCOMPARE(etichetta->size(), etichetta->sizeHint());
    }
    // The stripes show: white at the top, the back colour between them, cyan at the bottom.
    const QImage immagine = finestra->grab().toImage();
    // Pixels are sampled in column 360, where rows 0, 1 and 234 lie outside every child. With
    // stripes 2 pixels apart, row 0 is stripe 0, and odd row 1 falls between two stripes and shows
    // the back colour. Row 234 is stripe 234 / 2 = 117.
    const std::vector<QColor> colori = Colori_Sfumatura(QColor(255, 255, 255), QColor(0, 192, 192),
                                                        Passi_Sfumatura(1, 2, QSize(366, 235)));
    QCOMPARE(immagine.pixelColor(360, 0), colori.front());
    QCOMPARE(immagine.pixelColor(360, 1), pannello->BackColor());
    QCOMPARE(immagine.pixelColor(360, 234), colori[117]);
    // Besides matching the computed stripe, the bottom row must be plainly cyan, with blue above
    // red by more than 150.
    QVERIFY(immagine.pixelColor(360, 234).blue() > immagine.pixelColor(360, 234).red() + 150);
    delete finestra;
}

void TestAboutWindow::mail_link_opens_a_new_mail_and_closes_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("indirizzo");
    // One row per mail link: Link(0) is the author and Link(1) the contributor, each with its
    // expected address.
    QTest::newRow("author") << 0 << QString::fromUtf8(AUTORE_POSTA);
    QTest::newRow("contributor") << 1 << QString::fromUtf8(COLLABORATORE_POSTA);
}

void TestAboutWindow::mail_link_opens_a_new_mail_and_closes()
{
    QFETCH(int, indice);
    QFETCH(QString, indirizzo);
    ApriFinto apri(true);
    QPointer<frmAbout> finestra = Apri(apri);
    QVERIFY(finestra);
    QTest::mouseClick(finestra->Link(indice), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(apri.aperti.size(), 1);
    const QUrl collegamento(apri.aperti[0]);
    QCOMPARE(collegamento.scheme(), QStringLiteral("mailto"));
    QCOMPARE(collegamento.path(), indirizzo);
    // The subject is compared fully decoded, so the link may carry it percent-encoded.
    QCOMPARE(QUrlQuery(collegamento).queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded),
             QStringLiteral("Programma Bastelli"));
    QVERIFY(!apri.aperti[0].contains(QLatin1Char(' '))); // one argument the opener reads as one link
    // A link that opened makes the window go away, possibly on a later event, hence the polling
    // check.
    QTRY_VERIFY(finestra.isNull());
}

void TestAboutWindow::banner_opens_the_website()
{
    ApriFinto apri(true);
    QPointer<frmAbout> finestra = Apri(apri);
    QVERIFY(finestra);
    // Clicking the banner text records nothing. The image below it opens the website and closes
    // the window.
    QTest::mouseClick(finestra->Label4(), Qt::LeftButton); // not a link
    QVERIFY(apri.aperti.isEmpty());
    QTest::mouseClick(finestra->Image1(), Qt::LeftButton);
    QCOMPARE(apri.aperti, QStringList{QString::fromUtf8(SITO_WEB)});
    QVERIFY(QUrl(apri.aperti[0]).scheme().startsWith(QStringLiteral("http")));
    QTRY_VERIFY(finestra.isNull());
}

void TestAboutWindow::link_that_cannot_be_opened_says_so_and_stays()
{
    // A failing opener still records each attempt, which is how the second try below gets counted.
    ApriFinto apri(false);
    QPointer<frmAbout> finestra = Apri(apri);
    QVERIFY(finestra);
    Messaggio visto;
    Rispondi_Al_Messaggio(visto);
    QTest::mouseClick(finestra->Link(0), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(visto.titolo, QStringLiteral("Bastelli"));
    QCOMPARE(visto.testo, QStringLiteral("Impossibile eseguire l'operazione richiesta"));
    QCOMPARE(visto.pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A failed link leaves the window open. A later click on the other clickable part calls the
    // opener again, giving two recorded links.
    QVERIFY(finestra && finestra->isVisible());
    // Asked again, it tries again.
    Rispondi_Al_Messaggio(visto);
    QTest::mouseClick(finestra->Image1(), Qt::LeftButton);
    QCOMPARE(apri.aperti.size(), 2);
    QVERIFY(finestra && finestra->isVisible());
    delete finestra;
}

void TestAboutWindow::enter_closes_through_ok()
{
    QPointer<frmAbout> finestra = Apri(m_apri);
    QVERIFY(finestra);
    // OK is the default button, so Return on whichever widget holds the focus presses it. The
    // window must be active first, or the key goes elsewhere. Closing this way opens nothing.
    QVERIFY(finestra->Command1()->isDefault());
    QVERIFY(QTest::qWaitForWindowActive(finestra));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(finestra.isNull());
    QVERIFY(m_apri.aperti.isEmpty());
}

void TestAboutWindow::opened_modal_over_its_owner_and_centred()
{
    QWidget proprietario;
    proprietario.resize(400, 300);
    proprietario.show();
    Aiuto aiuto(Carica_Guida, m_apri);
    QPointer<frmAbout> vista;
    QRect posto;
    bool modale = false;
    // Mostra_Informazioni blocks until the window closes, so these checks run inside its modal
    // loop. They require the window to be modal with the owner as parent, note its frame, and
    // close it with Enter.
    QTimer::singleShot(0, [&] {
        vista = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!vista)
            return;
        modale = vista->isModal() && vista->parentWidget() == &proprietario;
        posto = vista->frameGeometry();
        if (QTest::qWaitForWindowActive(vista))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    });
    aiuto.Mostra_Informazioni(&proprietario); // returns once the window has closed
    QVERIFY(modale);
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    // The window is centred on the primary screen, not on the 400x300 owner, using integer halves.
    // For example, a 1920-wide screen and a 372-wide frame give x = (1920 - 372) / 2 = 774.
    QCOMPARE(posto.topLeft(), QPoint((schermo.width() - posto.width()) / 2, (schermo.height() - posto.height()) / 2));
    QTRY_VERIFY(vista.isNull());
}

BASTELLI_TEST(TestAboutWindow)
#include "test_about_window.moc"
