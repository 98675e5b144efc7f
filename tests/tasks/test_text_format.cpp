/*
 * Checks how byte buffers are classified by encoding and line ending, converted to text and back,
 * rewritten into another format, and shortened to a byte budget. Each test is data-driven: its
 * _data slot builds named rows, and the matching slot fetches the columns by name, so names and
 * types must agree in both. The detection rows also check a round trip: each row's text, encoded
 * with the expected encoding, must give back the exact input bytes.
 */
#include "support/encodings.h"
#include "support/test_registry.h"
#include "tasks/text_format.h"

#include <QTest>

// QTest columns and QFETCH need these types registered as metatypes; without the declarations,
// addColumn<Codifica> and addColumn<FineRiga> would not compile.
Q_DECLARE_METATYPE(Codifica)
Q_DECLARE_METATYPE(FineRiga)

class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    void rileva_data();
    void rileva();
    void nel_formato_data();
    void nel_formato();
    void taglia_a_byte_data();
    void taglia_a_byte();
};

void TestTextFormat::rileva_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<Codifica>("codifica");
    QTest::addColumn<FineRiga>("fine");
    QTest::addColumn<QString>("testo");

    // In these rows the fallback W is expected for empty input, for pure ASCII with no mark, and
    // for bytes that are broken as UTF-8 or as UTF-16. The other encodings are expected only for
    // valid UTF-8 holding non-ASCII bytes, for a UTF-8 mark, or for whole UTF-16 after its mark.
    const auto W = Codifica::WINDOWS_1252;
    // This row and every other row without a line break expect CRLF.
    QTest::newRow("empty") << QByteArray() << W << FineRiga::CRLF << "";
    QTest::newRow("ASCII with LF: the old code page") << QByteArray("a\nb") << W << FineRiga::LF << "a\nb";
    QTest::newRow("Windows-1252 accents") << QByteArray("perch\xE9\r\n") << W << FineRiga::CRLF << "perché\r\n";
    QTest::newRow("valid UTF-8 with an accent") << QByteArray("met\xC3\xA0\n") << Codifica::UTF8 << FineRiga::LF
                                                << "metà\n";
    // One lead byte with nothing after it makes the whole buffer invalid UTF-8, so each byte is
    // read as one code-page character.
    QTest::newRow("UTF-8 cut inside a letter") << QByteArray("met\xC3") << W << FineRiga::CRLF << "metÃ";
    QTest::newRow("overlong UTF-8 is no UTF-8") << QByteArray("\xC0\xAF") << W << FineRiga::CRLF << "À¯";
    QTest::newRow("UTF-8 of a surrogate is no UTF-8") << QByteArray("\xED\xA0\x80") << W << FineRiga::CRLF
                                                      << "í\u00A0€";
    QTest::newRow("UTF-8 with its mark, CR alone") << QByteArray("\xEF\xBB\xBFx\ry") << Codifica::UTF8_BOM
                                                    << FineRiga::CR << "x\ry";
    QTest::newRow("the mark and nothing beyond ASCII") << QByteArray("\xEF\xBB\xBF[A]") << Codifica::UTF8_BOM
                                                        << FineRiga::CRLF << "[A]";
    QTest::newRow("UTF-16 LE") << Utf16("è\r\n", true) << Codifica::UTF16_LE << FineRiga::CRLF << "è\r\n";
    QTest::newRow("UTF-16 BE") << Utf16("€\n", false) << Codifica::UTF16_BE << FineRiga::LF << "€\n";
    QTest::newRow("UTF-16 with a letter beyond the basic plane")
        << Utf16(QStringLiteral("😀"), true) << Codifica::UTF16_LE << FineRiga::CRLF << QStringLiteral("😀");
    // A mark followed by an odd number of bytes cannot be whole UTF-16 units, so detection falls
    // back to the code page, and the mark's bytes become two ordinary characters of the text.
    QTest::newRow("a UTF-16 mark and an odd byte: Windows-1252")
        << QByteArray("\xFF\xFEx") << W << FineRiga::CRLF << "ÿþx";
    // The explicit length 4 is needed because the literal holds a zero byte, where the QByteArray
    // constructor without a length would stop.
    QTest::newRow("a UTF-16 mark and a lone surrogate: Windows-1252")
        << QByteArray("\xFF\xFE\x00\xD8", 4) << W << FineRiga::CRLF << QStringLiteral("ÿþ\u0000Ø");
}

void TestTextFormat::rileva()
{
    QFETCH(QByteArray, byte);
    QFETCH(Codifica, codifica);
    QFETCH(FineRiga, fine);
    QFETCH(QString, testo);
    const FormatoTesto formato = Rileva_Formato(byte);
    QCOMPARE(formato.codifica, codifica);
    QCOMPARE(formato.fine, fine);
    // Decoding uses the expected encoding rather than the detected one, so a detection fault shows
    // up in the two compares above rather than being masked here.
    QCOMPARE(Decodifica(byte, codifica), testo);
    // Written back as read, byte for byte.
    QCOMPARE(Codifica_Testo(testo, codifica), byte);
}

void TestTextFormat::nel_formato_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<Codifica>("codifica");
    QTest::addColumn<FineRiga>("fine");
    QTest::addColumn<QByteArray>("scritti");

    // The source is Windows-1252 with CRLF; each row either converts it or converts into it and
    // compares the exact output bytes.
    const QByteArray nuovo("[A]\r\nk=met\xE0\r\n");
    QTest::newRow("same format: the very bytes") << nuovo << Codifica::WINDOWS_1252 << FineRiga::CRLF << nuovo;
    QTest::newRow("to UTF-8 with LF") << nuovo << Codifica::UTF8 << FineRiga::LF << QByteArray("[A]\nk=met\xC3\xA0\n");
    QTest::newRow("to UTF-8 with its mark, CR") << nuovo << Codifica::UTF8_BOM << FineRiga::CR
                                                << QByteArray("\xEF\xBB\xBF[A]\rk=met\xC3\xA0\r");
    QTest::newRow("to UTF-16 BE") << nuovo << Codifica::UTF16_BE << FineRiga::CRLF
                                  << Utf16(QStringLiteral("[A]\r\nk=metà\r\n"), false);
    QTest::newRow("from UTF-16 LE to the old code page")
        << Utf16(QStringLiteral("[A]\nk=metà\n"), true) << Codifica::WINDOWS_1252 << FineRiga::CRLF << nuovo;
    // Written as Windows-1252, these two characters would give bytes that are valid UTF-8, so they
    // would be detected as UTF-8 and read back as different text. The expected output is therefore
    // their UTF-8 form, even though Windows-1252 was asked for.
    QTest::newRow("Windows-1252 text that would read as UTF-8 goes as UTF-8")
        << Utf16(QStringLiteral("k=Ã¨\n"), true) << Codifica::WINDOWS_1252 << FineRiga::LF
        << QByteArray("k=\xC3\x83\xC2\xA8\n");
}

void TestTextFormat::nel_formato()
{
    QFETCH(QByteArray, byte);
    QFETCH(Codifica, codifica);
    QFETCH(FineRiga, fine);
    QFETCH(QByteArray, scritti);
    const QByteArray risultato = Nel_Formato(byte, {codifica, fine});
    QCOMPARE(risultato, scritti);
    // What was written reads as the text it was given.
    const FormatoTesto letto = Rileva_Formato(byte);
    QString atteso = Decodifica(byte, letto.codifica);
    // "\r\n" must be replaced before a lone '\r'; in the other order each CRLF would become two
    // line breaks.
    atteso.replace("\r\n", "\n").replace('\r', '\n');
    QString ottenuto = Decodifica(risultato, Rileva_Formato(risultato).codifica);
    ottenuto.replace("\r\n", "\n").replace('\r', '\n');
    QCOMPARE(ottenuto, atteso);
}

void TestTextFormat::taglia_a_byte_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Codifica>("codifica");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QString>("tagliato");

    // One byte per character here, so 4 bytes hold all of "metà"; in UTF-8 the à takes two bytes,
    // so "metà" needs 5 and a budget of 4 stops at "met".
    QTest::newRow("the old code page: a byte a letter") << "metà" << Codifica::WINDOWS_1252 << 4 << "metà";
    QTest::newRow("UTF-8: à takes two") << "metà" << Codifica::UTF8 << 4 << "met";
    // The row expects the mark not to count against the budget: "metà" is 5 bytes without it and
    // fits 5 exactly.
    QTest::newRow("UTF-8: exactly enough") << "metà" << Codifica::UTF8_BOM << 5 << "metà";
    // Two bytes per character: 7 bytes hold three whole characters (6 bytes), and the fourth would
    // need 8.
    QTest::newRow("UTF-16: two a letter") << "metà" << Codifica::UTF16_LE << 7 << "met";
    // The emoji is a surrogate pair of four bytes. After "a" takes two, only two bytes are left,
    // enough for just half the pair, so the cut stops at "a".
    QTest::newRow("never half of a pair") << QStringLiteral("a😀") << Codifica::UTF16_BE << 4 << "a";
}

void TestTextFormat::taglia_a_byte()
{
    QFETCH(QString, testo);
    QFETCH(Codifica, codifica);
    QFETCH(int, massimo);
    QFETCH(QString, tagliato);
    QCOMPARE(Taglia_A_Byte(testo, codifica, massimo), tagliato);
    // Beyond the exact cut, the result must really fit as Byte_Del_Testo counts it, so the two
    // functions must agree on sizes.
    QVERIFY(Byte_Del_Testo(tagliato, codifica) <= massimo);
}

BASTELLI_TEST(TestTextFormat)
#include "test_text_format.moc"
