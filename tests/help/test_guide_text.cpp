/*
 * Checks the guide's text in both forms, rich and plain, as Carica_Guida loads it once
 * Inserisci_Cartella_Compiti has put the tasks folder in. Testo_Visto turns the rich form into the
 * characters a reader sees, so most checks treat both forms alike. Each heading of the outline
 * must sit on its own line and in order, every key combination must be one the program answers,
 * the required names must be present, and the folder must be named as given. Every picture must
 * come from the resources at its stated size, and the tab caption test ties Intestazione_Scheda to
 * the same headings.
 */
#include "core/key_chords.h"
#include "core/svg_picture.h"
#include "help/guide_text.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace {
// The characters a reader sees: the rich form as its view lays it out in lines.
QString Testo_Visto(FormaGuida forma, const QString& cartella = QStringLiteral("/srv/scuola/"))
{
    // A guide that fails to load gives an empty text, so the checks fail on content instead of
    // dereferencing an empty optional.
    const QString testo = Inserisci_Cartella_Compiti(Carica_Guida(forma).value_or(QString()), forma, cartella);
    if (forma == FormaGuida::Semplice)
        return testo;
    QTextDocument documento;
    // setHtml followed by toPlainText turns entities into characters and blocks into lines, so
    // headings and markup characters are compared as they appear on screen.
    documento.setHtml(testo);
    return documento.toPlainText();
}

void Righe_Forme()
{
    // Shared rows for the tests that run once per form; the form is carried as an int.
    QTest::addColumn<int>("forma");
    QTest::newRow("rich") << int(FormaGuida::Ricca);
    QTest::newRow("plain") << int(FormaGuida::Semplice);
}
} // namespace

class TestGuideText : public QObject
{
    Q_OBJECT
private slots:
    void each_heading_first_appears_on_a_line_of_its_own_data();
    void each_heading_first_appears_on_a_line_of_its_own();
    void key_combinations_named_are_the_programs_data() { Righe_Forme(); }
    void key_combinations_named_are_the_programs();
    void both_forms_name_the_folders_and_the_teachers_keys_data() { Righe_Forme(); }
    void both_forms_name_the_folders_and_the_teachers_keys();
    void the_folder_of_the_tasks_is_named_data();
    void the_folder_of_the_tasks_is_named();
    void every_picture_of_the_guide_is_in_the_resources();
    void tab_caption_gives_the_heading_data();
    void tab_caption_gives_the_heading();
};

void TestGuideText::each_heading_first_appears_on_a_line_of_its_own_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("intestazione");
    // One row per form and heading, tagged for example "rich, Costruisci:".
    for (const auto& [forma, nome] : {std::pair{FormaGuida::Ricca, "rich"}, std::pair{FormaGuida::Semplice, "plain"}})
        for (const QString& intestazione : Intestazioni_Guida())
            QTest::addRow("%s, %s", nome, qPrintable(intestazione)) << int(forma) << intestazione;
}

void TestGuideText::each_heading_first_appears_on_a_line_of_its_own()
{
    QFETCH(int, forma);
    QFETCH(QString, intestazione);
    const QString testo = Testo_Visto(FormaGuida(forma));
    // The window scrolls to the first occurrence: an earlier mention would be found instead.
    const qsizetype dove = testo.indexOf(intestazione);
    // Position 0 is refused as well, because the heading must follow a line break. The text up to
    // the next break must be the heading alone.
    QVERIFY2(dove > 0, "missing");
    QCOMPARE(testo.at(dove - 1), QChar(u'\n'));
    const qsizetype fine = testo.indexOf(QLatin1Char('\n'), dove);
    QCOMPARE(testo.mid(dove, fine - dove), intestazione);
    // In the order of the outline.
    const QStringList intestazioni = Intestazioni_Guida();
    // Only first occurrences are compared, so each heading must first appear after the heading
    // that comes before it in Intestazioni_Guida.
    const qsizetype indice = intestazioni.indexOf(intestazione);
    if (indice > 0)
        QVERIFY(testo.indexOf(intestazioni[indice - 1]) < dove);
}

void TestGuideText::key_combinations_named_are_the_programs()
{
    QFETCH(int, forma);
    const QString testo = Testo_Visto(FormaGuida(forma));
    QVERIFY(!testo.isEmpty());
    QVERIFY2(!testo.contains(QStringLiteral("{{")), "a placeholder the program does not fill");
    const QStringList programma = Combinazioni_Programma();
    // The pattern matches a modifier followed by one or more "+ key" groups, with blanks allowed
    // around each plus sign. Blanks are dropped before the lookup, so "Ctrl + S" in the guide must
    // be listed as "Ctrl+S" by Combinazioni_Programma.
    static const QRegularExpression combinazione(
        QStringLiteral(R"((?:Ctrl|Alt|Maiusc|Shift|Control|Super|Win|Meta)(?:\s*\+\s*[\p{L}\d]+)+)"));
    for (auto trovata = combinazione.globalMatch(testo); trovata.hasNext();) {
        QString nome = trovata.next().captured();
        nome.remove(QLatin1Char(' '));
        QVERIFY2(programma.contains(nome), qPrintable(nome + QStringLiteral(" is not a key the program answers")));
    }
    // Keys spelled as English keyboards label them would not be the ones an Italian one shows.
    static const QRegularExpression inglese(QStringLiteral(R"(\b(?:Shift|Control|Enter|Return|Delete|Del)\b)"));
    // Shift and Control are caught both here and by the pattern above. The failure message shows
    // the first offending word.
    QVERIFY2(!inglese.match(testo).hasMatch(), qPrintable(inglese.match(testo).captured()));
}

void TestGuideText::both_forms_name_the_folders_and_the_teachers_keys()
{
    QFETCH(int, forma);
    const QString testo = Testo_Visto(FormaGuida(forma));
    // These names are built from the program's own constants, so the guide stays tied to the keys
    // the program uses. Each missing entry is reported on its own.
    const QStringList nomi{
        Nome_Maiuscole(ACCORDO_SBLOCCO),
        Nome_Maiuscole(GESTO_MOVIMENTO_LIBERO),
        Nome_Combinazione(CTRL, TASTO_EDITOR),
        Nome_Maiuscole(MISURA_PERCORSO),
        Nome_Combinazione(CTRL, Qt::Key_S),
        QStringLiteral("Figure"),
        QStringLiteral("Perimetri"),
        QStringLiteral("QAree"),
        QStringLiteral("RAree"),
        QStringLiteral("Forme"),
        QStringLiteral("10 mm"),
        QStringLiteral("Fig_001.txt"),
        QStringLiteral("Salva PDF..."),
        QStringLiteral("Stampa compito"),
        QStringLiteral("--scala"),
        QStringLiteral("--compiti"),
    };
    for (const QString& nome : nomi)
        QVERIFY2(testo.contains(nome), qPrintable(nome));
}

void TestGuideText::the_folder_of_the_tasks_is_named_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("nome");
    // For each form the rows cover a folder beside the program, one containing <, > and &, and the
    // root. The rich form must show the markup characters literally rather than treat them as
    // tags. The expected name drops the trailing slash, except for the root.
    for (const auto& [forma, tipo] : {std::pair{FormaGuida::Ricca, "rich"}, std::pair{FormaGuida::Semplice, "plain"}}) {
        QTest::addRow("%s, beside the program", tipo)
            << int(forma) << QStringLiteral("/opt/bastelli/Figure/") << QStringLiteral("/opt/bastelli/Figure");
        QTest::addRow("%s, --compiti with marks of markup", tipo)
            << int(forma) << QStringLiteral("/srv/3<a> & 3<b>/") << QStringLiteral("/srv/3<a> & 3<b>");
        QTest::addRow("%s, the root", tipo) << int(forma) << QStringLiteral("/") << QStringLiteral("/");
    }
}

// Where the guide says where the tasks are, it names the folder this program uses, as written.
void TestGuideText::the_folder_of_the_tasks_is_named()
{
    QFETCH(int, forma);
    QFETCH(QString, cartella);
    QFETCH(QString, nome);
    const QString testo = Testo_Visto(FormaGuida(forma), cartella);
    const qsizetype dove = testo.indexOf(QStringLiteral("i compiti stanno nella cartella"));
    QVERIFY(dove > 0);
    // The name is searched for from the phrase onwards and is expected within 60 characters of it.
    // The message shows 120 characters from the phrase.
    QVERIFY2(testo.indexOf(nome, dove) - dove < 60, qPrintable(testo.mid(dove, 120)));
}

void TestGuideText::every_picture_of_the_guide_is_in_the_resources()
{
    const QString testo = Carica_Guida(FormaGuida::Ricca).value_or(QString());
    // Each with its picture's own size, so the guide lays out without drawing the pictures.
    static const QRegularExpression immagine(
        QStringLiteral("<img\\s+src=\"qrc(:/[^\"]+\\.svg)\"\\s+width=\"(\\d+)\"\\s+height=\"(\\d+)\""));
    int immagini = 0;
    // The count grows in the loop header, once per match.
    for (auto trovata = immagine.globalMatch(testo); trovata.hasNext(); ++immagini) {
        const QRegularExpressionMatch esito = trovata.next();
        const QString risorsa = esito.captured(1);
        const QImage disegno = Immagine_Svg(risorsa);
        QVERIFY2(!disegno.isNull(), qPrintable(risorsa));
        // The width and height written in the tag must equal the rendered picture's size.
        QCOMPARE(QSize(esito.captured(2).toInt(), esito.captured(3).toInt()), disegno.size());
    }
    QVERIFY(immagini >= 5);
    // Every <img must match the pattern, so no picture escapes the size check by using another
    // source or another order of attributes.
    QCOMPARE(immagini, int(testo.count(QStringLiteral("<img"))));
}

void TestGuideText::tab_caption_gives_the_heading_data()
{
    QTest::addColumn<QString>("didascalia");
    QTest::addColumn<QString>("intestazione");
    QTest::newRow("Costruisci") << "Costruisci" << "Costruisci:";
    QTest::newRow("Quadrati 1") << "Quadrati 1" << "Quadrati 1:";
    // The caption loses its trailing blanks and gains a colon, so "Quadrati 2 " becomes "Quadrati
    // 2:"; dots are kept.
    QTest::newRow("trailing blank") << "Quadrati 2 " << "Quadrati 2:";
    QTest::newRow("dots") << "Aree perimetri e ..." << "Aree perimetri e ...:";
}

void TestGuideText::tab_caption_gives_the_heading()
{
    QFETCH(QString, didascalia);
    QFETCH(QString, intestazione);
    QCOMPARE(Intestazione_Scheda(didascalia), intestazione);
    // The derived heading must also be one of the outline's headings.
    QVERIFY(Intestazioni_Guida().contains(intestazione));
}

BASTELLI_TEST(TestGuideText)
#include "test_guide_text.moc"
