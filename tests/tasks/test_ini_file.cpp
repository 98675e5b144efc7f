/*
 * Tests IniDocumento, the in-memory reader and writer of profile-style files, along with the
 * Windows-1252 conversions, using tables of raw bytes. The read rows pin down how sections, keys,
 * quotes, comments, line ends, duplicates, encodings and the 254 cap decide what leggi returns.
 * The write rows check that scrivi changes only the bytes it must, keeps the file's encoding and
 * line ends, and leaves a file that parses back to the same value. A name that no reader could
 * find again must make scrivi fail with the bytes untouched. The code page tests cover both
 * directions and all 256 bytes.
 */
#include "support/encodings.h"
#include "support/test_registry.h"
#include "tasks/ini_file.h"
#include "tasks/windows1252.h"

#include <QTest>

namespace {
// Bytes written as C text: the tables show every CR and LF.
QByteArray B(const char* testo)
{
    return QByteArray(testo);
}
}

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void lettura_data();
    void lettura();
    void scrittura_data();
    void scrittura();
    void nome_illeggibile_non_scritto_data();
    void nome_illeggibile_non_scritto();
    void windows1252_data();
    void windows1252();
    void windows1252_ogni_byte_torna_uguale();
};

void TestIniFile::lettura_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("letto"); // "<default>" when the read gives the default

    const QString D = QStringLiteral("<default>");
    QTest::newRow("plain") << B("[A]\r\nk=v\r\n") << "A" << "k" << "v";
    QTest::newRow("names in any case") << B("[BasTelli]\r\nINFO1=v\r\n") << "bastelli" << "info1" << "v";
    // The bytes decode in Windows-1252 as È and à, and they still match the names è and À, so the
    // case-blind match extends beyond ASCII.
    QTest::newRow("accented names in any case") << QByteArray("[\xC8]\r\n\xE0=v\r\n") << "è" << "À" << "v";
    QTest::newRow("blanks around key and value") << B("[A]\r\n \t k \t= \t two words \t\r\n") << "A" << "k" << "two words";
    // Blanks outside and inside the brackets are trimmed at the ends only, so the inner blank
    // stays and "a B" matches "A b" regardless of case.
    QTest::newRow("blanks inside the brackets") << B("  [  A b  ]  \r\nk=v\r\n") << "a B" << "k" << "v";
    QTest::newRow("after the first =") << B("[A]\r\nk=a=b\r\n") << "A" << "k" << "a=b";
    QTest::newRow("quotes around the value") << B("[A]\r\nk=\" x y \"\r\n") << "A" << "k" << " x y ";
    QTest::newRow("quotes of an empty value") << B("[A]\r\nk=\"\"\r\n") << "A" << "k" << "";
    QTest::newRow("a quote on one side only") << B("[A]\r\nk=\"x\r\n") << "A" << "k" << "\"x";
    QTest::newRow("quotes inside") << B("[A]\r\nk=a \"b\" c\r\n") << "A" << "k" << "a \"b\" c";
    // Quotes are stripped only when both ends carry the same kind. A lone quote or a single paired
    // with a double stays part of the value.
    QTest::newRow("single quotes around the value") << B("[A]\r\nk='abc'\r\n") << "A" << "k" << "abc";
    QTest::newRow("a single and a double quote are no pair") << B("[A]\r\nk='x\"\r\n") << "A" << "k" << "'x\"";
    // A line whose first non-blank character is ; is a comment, so the key ";k" is never found. A
    // ; later in the key is an ordinary character.
    QTest::newRow("a key beginning with ; is a comment") << B("[A]\r\n;k=1\r\n") << "A" << ";k" << D;
    QTest::newRow("a comment after blanks") << B("[A]\r\n \t;k=1\r\n") << "A" << ";k" << D;
    QTest::newRow("a ; inside a key is no comment") << B("[A]\r\nk;=1\r\n") << "A" << "k;" << "1";
    QTest::newRow("empty value") << B("[A]\r\nk=\r\n") << "A" << "k" << "";
    QTest::newRow("line without =") << B("[A]\r\nk\r\n") << "A" << "k" << D;
    QTest::newRow("before the first section") << B("k=v\r\n[A]\r\nx=1\r\n") << "A" << "k" << D;
    QTest::newRow("first of duplicate keys") << B("[A]\r\nk=1\r\nK=2\r\n") << "A" << "k" << "1";
    // With duplicates, only the first section counts. The next row shows that even a key found
    // only in the second [a] gives the default.
    QTest::newRow("first of duplicate sections") << B("[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n") << "A" << "k" << "1";
    QTest::newRow("second duplicate section unseen") << B("[A]\r\nk=1\r\n[a]\r\nj=3\r\n") << "A" << "j" << D;
    QTest::newRow("key of another section") << B("[A]\r\nk=1\r\n[B]\r\n") << "B" << "k" << D;
    QTest::newRow("missing section") << B("[A]\r\nk=1\r\n") << "C" << "k" << D;
    QTest::newRow("LF alone") << B("[A]\nk=1\nj=2\n") << "A" << "j" << "2";
    QTest::newRow("CR alone") << B("[A]\rk=1\rj=2\r") << "A" << "j" << "2";
    // CR followed by CR LF counts as two line ends, so j=2 still starts a line of its own.
    QTest::newRow("CR CR LF is two line ends") << B("[A]\r\r\nj=2") << "A" << "j" << "2";
    QTest::newRow("unfinished last line") << B("[A]\r\nk=last") << "A" << "k" << "last";
    QTest::newRow("bracket line without ] is no section") << B("[A]\r\n[B\r\nk=1\r\n") << "A" << "k" << "1";
    // The array is built with an explicit length of 14 so the zero byte is kept; the value stops
    // there, at "ab".
    QTest::newRow("cut at a zero byte") << QByteArray("[A]\r\nk=ab\0cd\r\n", 14) << "A" << "k" << "ab";
    // 0x81 has no character in the code page, so it reads back as the C1 code point U+0081 and is
    // not dropped.
    QTest::newRow("Windows-1252 text") << QByteArray("[A]\r\nk=perch\xE9 \x80 \x93x\x94 \x81\r\n") << "A" << "k"
                                       << QStringLiteral("perché € “x” \u0081");
    QTest::newRow("no-break space is a letter") << QByteArray("[A]\r\nk=\xA0x\xA0\r\n") << "A" << "k"
                                                << QStringLiteral("\u00A0x\u00A0");
    QTest::newRow("300 characters come back as 254")
        << QByteArray("[A]\r\nk=") + QByteArray(300, 'x') << "A" << "k" << QString(254, QLatin1Char('x'));
    // The cap applies after the quotes are removed: 260 quoted y's come back as 254.
    QTest::newRow("254 after the quotes are gone")
        << QByteArray("[A]\r\nk=\"") + QByteArray(260, 'y') + "\"" << "A" << "k" << QString(254, QLatin1Char('y'));
    QTest::newRow("empty file") << B("") << "A" << "k" << D;
    QTest::newRow("UTF-8") << QByteArray("[A]\nk=Qual \xC3\xA8 il perimetro?\n") << "A" << "k"
                           << QStringLiteral("Qual è il perimetro?");
    QTest::newRow("UTF-8 names") << QByteArray("[\xC3\x88]\nper\xC3\xB2=s\xC3\xAC\n") << "è" << "PERÒ" << "sì";
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF[A]\r\nk=met\xC3\xA0\r\n") << "A" << "k"
                                         << QStringLiteral("metà");
    QTest::newRow("UTF-16 LE") << Utf16(QStringLiteral("[A]\r\nk=metà €\r\n"), true) << "A" << "k"
                               << QStringLiteral("metà €");
    QTest::newRow("UTF-16 BE") << Utf16(QStringLiteral("[A]\nk=Ж\n"), false) << "A" << "k" << QStringLiteral("Ж");
    // 0xC3 followed by ( is not valid UTF-8, so the whole file falls back to the code page, where
    // 0xC3 is Ã.
    QTest::newRow("not valid UTF-8: the old code page") << QByteArray("[A]\r\nk=\xC3(\xE0\r\n") << "A" << "k"
                                                        << QStringLiteral("Ã(à");
    // The value is x plus 200 two-byte è, 401 bytes in all. Cutting at 254 bytes would split the
    // 127th è, so 1 + 126 × 2 = 253 bytes are kept.
    QTest::newRow("UTF-8: 254 bytes, never half a letter")
        << QByteArray("[A]\nk=x") + QByteArray("\xC3\xA8").repeated(200) << "A" << "k"
        << QStringLiteral("x") + QString(126, QChar(0xE8));
    // In UTF-16 each è is 2 bytes, so 254 bytes hold exactly 127 of them.
    QTest::newRow("UTF-16: 254 bytes") << Utf16(QStringLiteral("[A]\nk=") + QString(200, QChar(0xE8)), true) << "A"
                                       << "k" << QString(127, QChar(0xE8));
}

void TestIniFile::lettura()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(QString, letto);

    // A default comes back without its blanks at the end, as the profile functions gave it.
    QCOMPARE(IniDocumento(file).leggi(sezione, chiave, QStringLiteral("<default> \t ")), letto);
}

void TestIniFile::scrittura_data()
{
    QTest::addColumn<QByteArray>("prima");
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QByteArray>("dopo");

    QTest::newRow("into an empty file") << B("") << "BASTELLI" << "1" << "2,3,5,1" << B("[BASTELLI]\r\n1=2,3,5,1\r\n");
    // The key keeps the file's own case "Info1" while its padding is dropped. The comment line,
    // the lone CR after x=1 and the unfinished "tail" are left byte for byte.
    QTest::newRow("existing key in another case, every other byte kept")
        << B("; note\n[a]\r\n  Info1 = old  \r\nx=1\rtail") << "A" << "INFO1" << "new"
        << B("; note\n[a]\r\nInfo1=new\r\nx=1\rtail");
    QTest::newRow("the line end of the changed line stays") << B("[A]\nk=1\nj=2") << "A" << "j" << "3"
                                                             << B("[A]\nk=1\nj=3");
    QTest::newRow("first of duplicate keys changed") << B("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "3"
                                                     << B("[A]\r\nk=3\r\nk=2\r\n");
    // The new key goes right after the section's last non-blank line, so the two blank lines still
    // separate it from [B].
    QTest::newRow("new key after the last filled line, blank separator kept")
        << B("[A]\r\na=1\r\n\r\n\r\n[B]\r\nb=2\r\n") << "A" << "c" << "3"
        << B("[A]\r\na=1\r\nc=3\r\n\r\n\r\n[B]\r\nb=2\r\n");
    QTest::newRow("new key in a section with nothing but its heading")
        << B("[A]\r\n\r\n[B]\r\n") << "A" << "k" << "v" << B("[A]\r\nk=v\r\n\r\n[B]\r\n");
    // An unfinished last line first gets a CR LF, so the new key is not glued onto a=1.
    QTest::newRow("new key, unfinished last line ended first") << B("[A]\r\na=1") << "A" << "b" << "2"
                                                               << B("[A]\r\na=1\r\nb=2\r\n");
    QTest::newRow("new key after a heading without line end") << B("[A]") << "A" << "k" << "v"
                                                               << B("[A]\r\nk=v\r\n");
    QTest::newRow("new key goes to the first of duplicate sections")
        << B("[A]\r\na=1\r\n[A]\r\nb=2\r\n") << "a" << "c" << "3" << B("[A]\r\na=1\r\nc=3\r\n[A]\r\nb=2\r\n");
    // A new section goes at the very end, and no blank line is added before it.
    QTest::newRow("new section at the end, no blank line before it")
        << B("[A]\r\na=1\r\n\r\n") << "B" << "k" << "v" << B("[A]\r\na=1\r\n\r\n[B]\r\nk=v\r\n");
    QTest::newRow("new section after an unfinished last line") << B("[A]\r\na=1") << "B" << "k" << "v"
                                                                << B("[A]\r\na=1\r\n[B]\r\nk=v\r\n");
    QTest::newRow("lines before the first section are no section")
        << B("k=0\r\n") << "Option" << "k" << "1" << B("k=0\r\n[Option]\r\nk=1\r\n");
    QTest::newRow("value written as it is") << B("") << "A" << "k" << " \"as is\" " << B("[A]\r\nk= \"as is\" \r\n");
    // Each CR and each LF becomes one blank, so CR LF gives two blanks between a and b.
    QTest::newRow("line breaks in a value become blanks") << B("[A]\r\n") << "A" << "k" << "a\r\nb\nc"
                                                          << B("[A]\r\nk=a  b c\r\n");
    // ж has no place in the code page, and the emoji, a single code point, becomes a single ?.
    QTest::newRow("Windows-1252, unknown characters as ?") << B("") << "A" << "k" << QStringLiteral("è€ж😀")
                                                           << QByteArray("[A]\r\nk=\xE8\x80??\r\n");
    // The file's first line ends in LF alone, so the added section and key end the same way.
    QTest::newRow("new lines end as the file's first line does") << B("[A]\na=1") << "B" << "k" << "v"
                                                                   << B("[A]\na=1\n[B]\nk=v\n");
    QTest::newRow("UTF-8 written back in UTF-8") << QByteArray("[A]\nk=s\xC3\xAC\n") << "A" << "j"
                                                 << QStringLiteral("metà ж")
                                                 << QByteArray("[A]\nk=s\xC3\xAC\nj=met\xC3\xA0 \xD0\xB6\n");
    QTest::newRow("UTF-8 with its mark keeps it") << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n") << "A" << "k" << "è"
                                                  << QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC3\xA8\r\n");
    QTest::newRow("UTF-16 written back in UTF-16") << Utf16("[A]\r\nk=1\r\n", false) << "A" << "k" << "€"
                                                   << Utf16(QStringLiteral("[A]\r\nk=€\r\n"), false);
    // Written in the code page, Ã¨ would be the bytes C3 A8, which read back as UTF-8 è. The file
    // therefore switches to UTF-8 and stores the four bytes C3 83 C2 A8.
    QTest::newRow("old code page text that would read as UTF-8: the file turns UTF-8")
        << B("[A]\r\n") << "A" << "k" << QStringLiteral("Ã¨") << QByteArray("[A]\r\nk=\xC3\x83\xC2\xA8\r\n");
    // The existing 0xE8 is not valid UTF-8, so the file stays in the code page and Ã¨ is written
    // as C3 A8, which reads back as Ã¨.
    QTest::newRow("one line that is no UTF-8 keeps the old code page")
        << QByteArray("[A]\r\nj=\xE8\r\n") << "A" << "k" << QStringLiteral("Ã¨")
        << QByteArray("[A]\r\nj=\xE8\r\nk=\xC3\xA8\r\n");
}

void TestIniFile::scrittura()
{
    QFETCH(QByteArray, prima);
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(QString, valore);
    QFETCH(QByteArray, dopo);

    IniDocumento documento(prima);
    // Besides the bytes, the read from the document that has just been written must match a fresh
    // parse of those bytes, so its index keeps up with the change.
    QVERIFY(documento.scrivi(sezione, chiave, valore));
    QCOMPARE(documento.byte(), dopo);
    // The index follows the change: the new value reads back, and so does the rest.
    QCOMPARE(IniDocumento(dopo).leggi(sezione, chiave, {}), documento.leggi(sezione, chiave, {}));
}

void TestIniFile::nome_illeggibile_non_scritto_data()
{
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");

    QTest::newRow("empty key") << "A" << "";
    // Each row names a section or key that, once written, would read back as something else or not
    // at all.
    QTest::newRow("key holding =, which would read as another key") << "A" << "j=k";
    QTest::newRow("key that would read as the heading of B") << "A" << "[B]";
    QTest::newRow("key starting with [") << "A" << "[k";
    QTest::newRow("key starting with ;, which would read as a comment") << "A" << ";k";
    QTest::newRow("section holding ], which would read as A") << "A]B" << "k";
    QTest::newRow("blanks at the ends of a key") << "A" << " k";
    QTest::newRow("blanks at the ends of a section") << "A\t" << "k";
    QTest::newRow("line break in a key") << "A" << "k\r\nj";
    QTest::newRow("line break in a section") << "A\nB" << "k";
    QTest::newRow("key the code page cannot hold") << "A" << QStringLiteral("ж");
}

// A write nobody could read back under the same name changes nothing, above all no other key.
void TestIniFile::nome_illeggibile_non_scritto()
{
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    const QByteArray file = B("[A]\r\nk=1\r\n[B]\r\nj=2\r\n");

    IniDocumento documento(file);
    // The value "x]" can be written on its own, so the failure comes from the name alone.
    QVERIFY(!documento.scrivi(sezione, chiave, QStringLiteral("x]")));
    QCOMPARE(documento.byte(), file);
    QCOMPARE(documento.leggi(sezione, chiave, QStringLiteral("<default>")), QStringLiteral("<default>"));
}

void TestIniFile::windows1252_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QByteArray>("byte");
    QTest::newRow("ASCII") << "Fig 1|2" << B("Fig 1|2");
    QTest::newRow("Latin-1 letters") << QStringLiteral("àèéìòù ÀÈ") << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8");
    // These are the 27 bytes from 0x80 to 0x9F that the code page assigns; the other five appear
    // in the next row.
    QTest::newRow("the code page's own 0x80..0x9F") << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
                                                    << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                                                                  "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    QTest::newRow("unassigned bytes as their C1 code points") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                                              << QByteArray("\x81\x8D\x8F\x90\x9D");
}

void TestIniFile::windows1252()
{
    QFETCH(QString, testo);
    QFETCH(QByteArray, byte);
    QCOMPARE(In_Windows1252(testo), byte);
    QCOMPARE(Da_Windows1252(byte), testo);
}

void TestIniFile::windows1252_ogni_byte_torna_uguale()
{
    // Decoding all 256 bytes and encoding them again must give back the same bytes, including the
    // five unassigned ones.
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    QCOMPARE(In_Windows1252(Da_Windows1252(tutti)), tutti);
    // A C1 code point the code page gives another meaning cannot be stored as itself.
    QVERIFY(!Memorizzabile_Windows1252(0x80));
    // The byte 0x80 already means €, so U+0080 can only be written as ?.
    QCOMPARE(In_Windows1252(QStringLiteral("\u0080")), B("?"));
}

BASTELLI_TEST(TestIniFile)
#include "test_ini_file.moc"
