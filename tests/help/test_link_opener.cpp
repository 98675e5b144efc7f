/*
 * Checks ApriConDesktop against small shell scripts written into a temporary folder in place of
 * the desktop opener. Each script records its first argument in visto.txt and then runs the row's
 * body. The callback's answer can then be matched to the script's exit status, and the recorded
 * link to the one sent.
 */
#include "help/link_opener.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// The desktop's opener is a process whose exit status says whether the link was opened: these
// stand-in openers write down the link they got and end as a real one would.
class TestLinkOpener : public QObject
{
    Q_OBJECT
private slots:
    void result_is_the_openers_exit_status_data();
    void result_is_the_openers_exit_status();

private:
    QTemporaryDir m_cartella;
};

void TestLinkOpener::result_is_the_openers_exit_status_data()
{
    QTest::addColumn<QString>("corpo");
    QTest::addColumn<bool>("riuscito");
    QTest::newRow("opened") << "exit 0" << true;
    QTest::newRow("no program for the link") << "exit 3" << false;
    QTest::newRow("action failed") << "exit 4" << false;
    // kill -9 $$ ends the shell by a signal. The sleeping script is expected to count as opened.
    // An empty body leaves the program path pointing at a file that is never created.
    QTest::newRow("killed") << "kill -9 $$" << false;
    QTest::newRow("handler kept running in front") << "sleep 1" << true;
    QTest::newRow("no opener at all") << QString() << false;
}

void TestLinkOpener::result_is_the_openers_exit_status()
{
    QFETCH(QString, corpo);
    QFETCH(bool, riuscito);
    QVERIFY(m_cartella.isValid());
    const QString visto = m_cartella.filePath(QStringLiteral("visto.txt"));
    // The file is removed first, so a file left by an earlier row cannot pass the comparison.
    QFile::remove(visto);
    QString programma = m_cartella.filePath(QStringLiteral("mancante"));
    if (!corpo.isEmpty()) {
        // Blanks in the data tag become hyphens to form the script's file name.
        programma = m_cartella.filePath(QStringLiteral("apri-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QFile script(programma);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // QString::arg fills only %1 and %2, so the shell's own '%s' stays as written.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(visto, corpo).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ApriConDesktop apri(programma, 300);
    std::optional<bool> esito;
    // The semicolon, the blank and $HOME would split or expand under a shell. The script's $1 must
    // still equal the whole link.
    const QString collegamento = QStringLiteral("mailto:autore@example.org?Subject=Programma%20Bastelli; rm -rf $HOME");
    apri.Apri(collegamento, [&esito](bool ok) { esito = ok; });
    // The callback may come later, from the event loop, so it is polled for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(esito.has_value(), 10000);
    QCOMPARE(*esito, riuscito);
    if (!corpo.isEmpty()) { // the link arrives whole, as one argument
        QFile file(visto);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), collegamento);
    }
}

BASTELLI_TEST(TestLinkOpener)
#include "test_link_opener.moc"
