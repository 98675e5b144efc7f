/*
 * Exercises the help window that Aiuto shows over an owner widget, which has a rich view, RTB, and
 * a plain one, Text1. Caricatore makes the rich text fail so the plain text stands in, and init
 * gives each test a fresh owner. For one Aiuto, Mostra_Guida is expected to return the same
 * frmHelp every time. It scrolls a given heading to the top, shows the start for text not in the
 * guide, and keeps position and scroll when called without a heading. A closed window is kept
 * hidden and comes back centred, at its starting size and scrolled to the top.
 */
#include "core/program_info.h"
#include "help/fake_opener.h"
#include "help/guide_view.h"
#include "help/help_desk.h"
#include "help/help_window.h"
#include "support/guide_probe.h"
#include "support/test_registry.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {
// The guide as the program loads it, or with the rich text failing so the plain text stands in.
CaricaGuida Caricatore(FormaGuida forma)
{
    if (forma == FormaGuida::Ricca)
        return Carica_Guida;
    // This loader answers nullopt only for the rich form, so the window must fall back to the
    // plain guide.
    return [](FormaGuida chiesta) { return chiesta == FormaGuida::Ricca ? std::nullopt : Carica_Guida(chiesta); };
}

QPoint Centro_Atteso(QSize esterna)
{
    // Uses the whole primary screen, not its available area, with integer halves. A 1920x1080
    // screen and a 633x467 frame give (643, 306).
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    return {(schermo.width() - esterna.width()) / 2, (schermo.height() - esterna.height()) / 2};
}
} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void heading_comes_to_the_top_data();
    void heading_comes_to_the_top();
    void text_not_in_the_guide_shows_its_start_data();
    void text_not_in_the_guide_shows_its_start();
    void plain_text_stands_in_when_the_rich_text_fails();
    void window_caption_size_and_place();
    void views_fill_the_resized_window();
    void showing_it_again_only_brings_it_forward();
    void closing_keeps_it_and_the_next_showing_is_fresh();

private:
    std::unique_ptr<QWidget> m_proprietario;
    ApriFinto m_apri;
};

void TestHelpWindow::init()
{
    // A fresh, exposed owner for each test; the guide windows become its children.
    m_proprietario = std::make_unique<QWidget>();
    m_proprietario->resize(300, 200);
    m_proprietario->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_proprietario.get()));
}

void TestHelpWindow::cleanup()
{
    // Deleting the owner also deletes the guide windows parented to it, so no window carries over
    // into the next test.
    m_proprietario.reset();
}

void TestHelpWindow::heading_comes_to_the_top_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("intestazione");
    for (const auto& [forma, nome] : {std::pair{FormaGuida::Ricca, "rich"}, std::pair{FormaGuida::Semplice, "plain"}})
        for (const QString& intestazione : Intestazioni_Guida())
            QTest::addRow("%s, %s", nome, qPrintable(intestazione)) << int(forma) << intestazione;
}

void TestHelpWindow::heading_comes_to_the_top()
{
    QFETCH(int, forma);
    QFETCH(QString, intestazione);
    Aiuto aiuto(Caricatore(FormaGuida(forma)), m_apri);
    // Each heading also after another one, further down or further up the text.
    for (const QString& prima : {QString(), Intestazioni_Guida().constLast(), Intestazioni_Guida().constFirst()}) {
        if (!prima.isEmpty())
            aiuto.Mostra_Guida(m_proprietario.get(), prima);
        frmHelp* guida = aiuto.Mostra_Guida(m_proprietario.get(), intestazione);
        QVERIFY(QTest::qWaitForWindowExposed(guida));
        // The view in use must match the loader: the plain view only when the rich text failed.
        QCOMPARE(guida->Testo_Semplice(), FormaGuida(forma) == FormaGuida::Semplice);
        QCOMPARE(Prima_Riga_Visibile(*guida), intestazione);
    }
}

void TestHelpWindow::text_not_in_the_guide_shows_its_start_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("testo");
    // Captions that differ from a heading by a blank before the colon, or by letter case, are not
    // treated as headings.
    QTest::newRow("rich, tab caption with its blank") << int(FormaGuida::Ricca) << QStringLiteral("Quadrati 2 :");
    QTest::newRow("plain, tab caption with its blank") << int(FormaGuida::Semplice) << QStringLiteral("Quadrati 2 :");
    QTest::newRow("rich, other case") << int(FormaGuida::Ricca) << QStringLiteral("costruisci:");
    QTest::newRow("plain, other case") << int(FormaGuida::Semplice) << QStringLiteral("COSTRUISCI:");
}

void TestHelpWindow::text_not_in_the_guide_shows_its_start()
{
    QFETCH(int, forma);
    QFETCH(QString, testo);
    Aiuto aiuto(Caricatore(FormaGuida(forma)), m_apri);
    // The view is scrolled away from the top first, so that a return to 0 is really observed.
    aiuto.Mostra_Guida(m_proprietario.get(), QStringLiteral("Quadrati 1:"));
    frmHelp* guida = aiuto.Mostra_Guida(m_proprietario.get(), testo);
    // Whichever view is in use must be back at the top, showing the guide's first line.
    QAbstractScrollArea* vista = guida->Testo_Semplice() ? static_cast<QAbstractScrollArea*>(guida->Text1()) : guida->RTB();
    QCOMPARE(vista->verticalScrollBar()->value(), 0);
    QVERIFY(Prima_Riga_Visibile(*guida).startsWith(QStringLiteral("Bastelli"), Qt::CaseInsensitive));
}

void TestHelpWindow::plain_text_stands_in_when_the_rich_text_fails()
{
    const QString cartella = QStringLiteral("/srv/scuola/");
    Aiuto aiuto(Caricatore(FormaGuida::Semplice), m_apri, cartella);
    frmHelp* guida = aiuto.Mostra_Guida(m_proprietario.get());
    QVERIFY(QTest::qWaitForWindowExposed(guida));
    QVERIFY(guida->Text1()->isVisible());
    QVERIFY(!guida->RTB()->isVisible());
    // The plain view shows the plain guide with the given folder put in, character for character,
    // in Tahoma.
    QCOMPARE(guida->Text1()->toPlainText(),
             Inserisci_Cartella_Compiti(*Carica_Guida(FormaGuida::Semplice), FormaGuida::Semplice, cartella));
    QVERIFY(guida->Text1()->font().families().contains(QStringLiteral("Tahoma")));

    // With the rich text loading normally, the rich view is the one shown.
    Aiuto ricca(Carica_Guida, m_apri);
    frmHelp* vista_ricca = ricca.Mostra_Guida(m_proprietario.get());
    QVERIFY(vista_ricca->RTB()->isVisible());
    QVERIFY(!vista_ricca->Text1()->isVisible());
    QVERIFY(!vista_ricca->Testo_Semplice());
}

void TestHelpWindow::window_caption_size_and_place()
{
    Aiuto aiuto(Carica_Guida, m_apri);
    frmHelp* guida = aiuto.Mostra_Guida(m_proprietario.get());
    QVERIFY(QTest::qWaitForWindowExposed(guida));
    QCOMPARE(guida->windowTitle(), QStringLiteral("Bastelli_3 Help"));
    QCOMPARE(QString::fromUtf8(NOME_PRODOTTO), QStringLiteral("Bastelli_3"));
    // The outer frame, title bar included, is 633x467 and centred per Centro_Atteso.
    QCOMPARE(guida->frameGeometry().size(), QSize(633, 467));
    QCOMPARE(guida->frameGeometry().topLeft(), Centro_Atteso({633, 467}));
    QVERIFY(guida->windowFlags().testFlag(Qt::Tool)); // in front of its owner, not in the task bar
    QVERIFY(!guida->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!guida->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(guida->parentWidget(), m_proprietario.get());
}

void TestHelpWindow::views_fill_the_resized_window()
{
    for (FormaGuida forma : {FormaGuida::Ricca, FormaGuida::Semplice}) {
        Aiuto aiuto(Caricatore(forma), m_apri);
        frmHelp* guida = aiuto.Mostra_Guida(m_proprietario.get());
        guida->resize(420, 300);
        // Both views, the hidden one too, fill the client area after every resize.
        QCOMPARE(guida->RTB()->geometry(), guida->rect());
        QCOMPARE(guida->Text1()->geometry(), guida->rect());
        guida->resize(700, 520);
        QCOMPARE(guida->RTB()->geometry(), QRect(0, 0, 700, 520));
        QCOMPARE(guida->Text1()->geometry(), QRect(0, 0, 700, 520));
    }
}

void TestHelpWindow::showing_it_again_only_brings_it_forward()
{
    Aiuto aiuto(Carica_Guida, m_apri);
    frmHelp* guida = aiuto.Mostra_Guida(m_proprietario.get(), QStringLiteral("Quadrati 1:"));
    // The window is moved and scrolled here, and a later showing without a heading must leave both
    // as they are.
    guida->move(10, 20);
    const int posizione = guida->RTB()->verticalScrollBar()->value();
    QVERIFY(posizione > 0);
    QCOMPARE(aiuto.Mostra_Guida(m_proprietario.get()), guida);
    QCOMPARE(guida->RTB()->verticalScrollBar()->value(), posizione);
    QCOMPARE(guida->pos(), QPoint(10, 20));
}

// Closed, the guide is kept hidden; the next showing is the same window, as a new one would show.
void TestHelpWindow::closing_keeps_it_and_the_next_showing_is_fresh()
{
    Aiuto aiuto(Carica_Guida, m_apri);
    QPointer<frmHelp> prima = aiuto.Mostra_Guida(m_proprietario.get(), QStringLiteral("Costruisci:"));
    prima->setGeometry(5, 5, 300, 200);
    // Events are processed so the close is handled. The QPointer staying non-null shows the window
    // was hidden, not deleted.
    prima->close();
    QCoreApplication::processEvents();
    QVERIFY(prima && prima->isHidden());
    frmHelp* seconda = aiuto.Mostra_Guida(m_proprietario.get());
    QCOMPARE(seconda, prima.data());
    QVERIFY(QTest::qWaitForWindowExposed(seconda));
    // Position, size and scroll are reset as for a first showing, undoing the setGeometry above.
    QCOMPARE(seconda->frameGeometry(), QRect(Centro_Atteso({633, 467}), QSize(633, 467)));
    QCOMPARE(seconda->RTB()->verticalScrollBar()->value(), 0);
}

BASTELLI_TEST(TestHelpWindow)
#include "test_help_window.moc"
