/*
 * Tests the pure rules behind the line and spin-box controls by calling each rule function
 * directly with data rows, with no widget involved. The line rules map a pointer x to a zone, turn
 * a drag into a new rectangle on the sheet, and filter pasted text against the holder's rules and
 * the room left. The spin rules parse text into an int, correct text that holds no number or lies
 * out of range, clamp values and strip unwanted characters. Regole builds the holder's rules that
 * the insertion rows use.
 */
#include "controls/spin_box_rules.h"
#include "controls/text_line_rules.h"
#include "support/test_registry.h"

#include <QTest>
#include <limits>

namespace {
// The holder's rules the tests use: Latin-1 only, and a whole text of at most `massimo` characters,
// or bytes of UTF-8.
RegoleInserimento Regole(int massimo, bool byte = false)
{
    // Every rule stays unset unless its argument asks for it. A massimo of -1 leaves
    // lunghezza_massima empty, and the -1 rows expect the whole text back with no cut. With byte
    // false, misura is left unset.
    RegoleInserimento regole;
    // Code points below 0x100 pass, so è (0xE8) is kept and the euro sign (0x20AC) is refused.
    regole.carattere_ammesso = [](QChar c) { return c.unicode() < 0x100; };
    if (massimo >= 0)
        regole.lunghezza_massima = [massimo] { return massimo; };
    if (byte)
        regole.misura = [](const QString& testo) { return static_cast<int>(testo.toUtf8().size()); };
    return regole;
}
} // namespace

class TestControlRules : public QObject
{
    Q_OBJECT

private slots:
    void zona_linea_data();
    void zona_linea();
    void rettangolo_trascinato_data();
    void rettangolo_trascinato();
    void inserimento_ammesso_data();
    void inserimento_ammesso();

    void valore_testo_data();
    void valore_testo();
    void correggi_testo_spin_data();
    void correggi_testo_spin();
    void limita_valore_data();
    void limita_valore();
    void solo_caratteri_spin();
};

void TestControlRules::zona_linea_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("zona");
    const int T = int(ZonaLinea::Testo), S = int(ZonaLinea::Sposta), R = int(ZonaLinea::Ridimensiona);
    QTest::newRow("text area's last pixel") << 74 << T;
    QTest::newRow("handle's first pixel") << 75 << S;
    QTest::newRow("11 px before the edge") << 89 << S;
    QTest::newRow("10 px before the edge") << 90 << R;
    QTest::newRow("last pixel") << 99 << R;
}

void TestControlRules::zona_linea()
{
    QFETCH(int, x);
    QFETCH(int, zona);
    QCOMPARE(int(Zona_Linea(x, 100)), zona);
}

// Every drag is on an 800 x 600 sheet. Moves stop where the rectangle touches the sheet: 800 - 200
// gives x 600, and 600 - 25 gives y 575. A resize changes only the width, with a floor of 50 and a
// ceiling at the edge (800 - 100 gives 700). The floor wins even when a 50 px line at 770 runs
// past 800.
void TestControlRules::rettangolo_trascinato_data()
{
    QTest::addColumn<QRect>("inizio");
    QTest::addColumn<bool>("allarga");
    QTest::addColumn<QPoint>("spostamento");
    QTest::addColumn<QRect>("atteso");

    const QRect linea(100, 100, 200, 25);
    QTest::newRow("move") << linea << false << QPoint(30, 40) << QRect(130, 140, 200, 25);
    QTest::newRow("move stops at the left and top") << linea << false << QPoint(-500, -500) << QRect(0, 0, 200, 25);
    QTest::newRow("move stops at the right and bottom") << linea << false << QPoint(900, 900)
                                                        << QRect(600, 575, 200, 25);
    QTest::newRow("line wider than the sheet keeps its left edge") << QRect(10, 10, 900, 25) << false << QPoint(5, 0)
                                                                   << QRect(0, 10, 900, 25);
    QTest::newRow("widen, vertical move ignored") << linea << true << QPoint(60, 7) << QRect(100, 100, 260, 25);
    QTest::newRow("narrow") << linea << true << QPoint(-120, 0) << QRect(100, 100, 80, 25);
    QTest::newRow("narrow stops at 50") << linea << true << QPoint(-400, 0) << QRect(100, 100, 50, 25);
    QTest::newRow("widen stops at the sheet's edge") << linea << true << QPoint(900, 0) << QRect(100, 100, 700, 25);
    QTest::newRow("50 wins over the edge") << QRect(770, 100, 50, 25) << true << QPoint(40, 0)
                                           << QRect(770, 100, 50, 25);
}

void TestControlRules::rettangolo_trascinato()
{
    QFETCH(QRect, inizio);
    QFETCH(bool, allarga);
    QFETCH(QPoint, spostamento);
    QFETCH(QRect, atteso);
    // The grip sits inside the line near its right edge. The result depends only on the offset
    // added to it, so the same grip point works for every row.
    const QPoint presa(inizio.right() - 5, inizio.top() + 10);
    const PresaLinea p{inizio, presa, allarga ? ZonaLinea::Ridimensiona : ZonaLinea::Sposta};
    QCOMPARE(Rettangolo_Trascinato(p, presa + spostamento, QSize(800, 600)), atteso);
}

// resto is the length of the text already in the field, passed as that many 'x' characters at the
// call below. In "cut at the maximum", 10 - 8 leaves room for "ab". In the byte rows, è takes two
// UTF-8 bytes: 5 - 1 leaves 4 bytes, which is two letters, and 5 - 4 leaves 1 byte, which is none.
// A CR LF pair collapses to one blank before it is counted, so "a b" fits in the 3 places left.
void TestControlRules::inserimento_ammesso_data()
{
    QTest::addColumn<QString>("inserito");
    QTest::addColumn<bool>("numeri");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<int>("resto");
    QTest::addColumn<QString>("ammesso");
    QTest::addColumn<bool>("byte");

    QTest::newRow("plain") << "Quanto misura?" << false << -1 << 0 << "Quanto misura?" << false;
    QTest::newRow("CR LF is one blank") << "uno\r\ndue" << false << -1 << 0 << "uno due" << false;
    QTest::newRow("lone CR, LF, separators") << QString::fromUtf16(u"a\rb\nc\u2028d\u2029e") << false << -1 << 0
                                             << "a b c d e" << false;
    QTest::newRow("tab becomes a blank, other controls go") << QString::fromUtf16(u"a\tb\u0001c\u007f") << false << -1
                                                            << 0 << "a bc" << false;
    QTest::newRow("holder refuses a character") << QString::fromUtf16(u"5 \u20AC \u00E8") << false << -1 << 0
                                                << QString::fromUtf16(u"5  \u00E8") << false;
    // In number mode the minus sign is dropped, even though Valore_Testo below accepts a leading
    // one.
    QTest::newRow("numbers keep digits, comma and point") << "12,5a-.x" << true << -1 << 0 << "12,5." << false;
    QTest::newRow("numbers refuse other scripts' digits") << QString::fromUtf16(u"1\u0663") << true << -1 << 0 << "1" << false;
    QTest::newRow("cut at the maximum") << "abcd" << false << 10 << 8 << "ab" << false;
    QTest::newRow("full") << "a" << false << 10 << 10 << "" << false;
    QTest::newRow("already over the maximum") << "a" << false << 10 << 12 << "" << false;
    QTest::newRow("bytes: two-byte letters stop short of the maximum") << QString::fromUtf16(u"\u00E8\u00E8\u00E8") << false
                                                                       << 5 << 1 << QString::fromUtf16(u"\u00E8\u00E8")
                                                                       << true;
    QTest::newRow("bytes: never half a letter") << QString::fromUtf16(u"\u00E8") << false << 5 << 4 << "" << true;
    QTest::newRow("break counted after it became a blank") << "a\r\nb" << false << 10 << 7 << "a b" << false;
}

void TestControlRules::inserimento_ammesso()
{
    QFETCH(QString, inserito);
    QFETCH(bool, numeri);
    QFETCH(int, massimo);
    QFETCH(int, resto);
    QFETCH(QString, ammesso);
    QFETCH(bool, byte);
    QCOMPARE(Inserimento_Ammesso(inserito, numeri, Regole(massimo, byte), QString(resto, u'x')), ammesso);
}

// Every row passes 5 as Min. Text that parses rounds half to even and saturates at the int limits.
// Text that does not parse (empty, a lone minus, a minus anywhere but first, or a leading blank)
// gives Min.
void TestControlRules::valore_testo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("valore");
    QTest::newRow("whole") << "42" << 42;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("negative half") << "-2.5" << -2;
    QTest::newRow("above half") << "2.51" << 3;
    QTest::newRow("beyond 32 bits") << "99999999999" << std::numeric_limits<int>::max();
    // 400 nines lie beyond the largest double, yet the result still saturates to the int minimum
    // rather than failing.
    QTest::newRow("far beyond a double") << "-" + QString(400, u'9') << std::numeric_limits<int>::min();
    QTest::newRow("empty is Min") << "" << 5;
    QTest::newRow("lone minus is Min") << "-" << 5;
    QTest::newRow("minus inside is no number") << "1-2" << 5;
    QTest::newRow("minus at the end is no number") << "12-" << 5;
    QTest::newRow("blank is no number") << " 1" << 5;
}

void TestControlRules::valore_testo()
{
    QFETCH(QString, testo);
    QFETCH(int, valore);
    QCOMPARE(Valore_Testo(testo, 5), valore);
}

// A null nuovo means the text is left alone. dopo says what the control does with the selection
// afterwards. Below Min selects everything, and above Max puts the cursor at the end. fine is true
// only in the rows whose text holds no number.
void TestControlRules::correggi_testo_spin_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("Min");
    QTest::addColumn<int>("Max");
    QTest::addColumn<QString>("nuovo"); // null: left as it is
    QTest::addColumn<int>("dopo");
    QTest::addColumn<bool>("fine");

    const int N = int(CorrezioneSpin::Dopo::Niente), S = int(CorrezioneSpin::Dopo::SelezionaTutto),
              F = int(CorrezioneSpin::Dopo::CursoreInFondo);
    QTest::newRow("inside") << "5" << 0 << 100 << QString() << N << false;
    QTest::newRow("at the bounds") << "100" << 0 << 100 << QString() << N << false;
    QTest::newRow("empty") << "" << 3 << 100 << "3" << S << true;
    QTest::newRow("lone minus") << "-" << 0 << 100 << "0" << S << true;
    QTest::newRow("below Min") << "-12" << 0 << 100 << "0" << S << false;
    QTest::newRow("above Max") << "12" << 0 << 10 << "10" << F << false;
    QTest::newRow("far above Max") << "99999999999" << 0 << 100 << "100" << F << false;
    // Min above Max: every number is taken to Max, and Max itself is left alone.
    QTest::newRow("crossed, between") << "7" << 10 << 5 << "5" << S << false;
    QTest::newRow("crossed, at Max") << "5" << 10 << 5 << QString() << S << false;
    QTest::newRow("crossed, above both") << "20" << 10 << 5 << "5" << F << false;
    QTest::newRow("crossed, no number") << "" << 10 << 5 << "5" << S << true;
}

void TestControlRules::correggi_testo_spin()
{
    QFETCH(QString, testo);
    QFETCH(int, Min);
    QFETCH(int, Max);
    QFETCH(QString, nuovo);
    QFETCH(int, dopo);
    QFETCH(bool, fine);
    const CorrezioneSpin c = Correggi_Testo_Spin(testo, Min, Max);
    QCOMPARE(c.nuovo_testo.has_value(), !nuovo.isNull());
    if (c.nuovo_testo)
        QCOMPARE(*c.nuovo_testo, nuovo);
    QCOMPARE(int(c.dopo), dopo);
    QCOMPARE(c.fine, fine);
    // A correction's own text never needs another one.
    if (c.nuovo_testo)
        QVERIFY(!Correggi_Testo_Spin(*c.nuovo_testo, Min, Max).nuovo_testo);
}

// Limita_Valore raises to Min first and then lowers to Max. With Min above Max, Max is the result:
// 3 becomes 10 and then 5.
void TestControlRules::limita_valore_data()
{
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("Min");
    QTest::addColumn<int>("Max");
    QTest::addColumn<int>("atteso");
    QTest::newRow("below") << -5 << 0 << 100 << 0;
    QTest::newRow("above") << 500 << 0 << 100 << 100;
    QTest::newRow("inside") << 42 << 0 << 100 << 42;
    QTest::newRow("crossed: raised to Min, then lowered to Max") << 3 << 10 << 5 << 5;
}

void TestControlRules::limita_valore()
{
    QFETCH(int, valore);
    QFETCH(int, Min);
    QFETCH(int, Max);
    QFETCH(int, atteso);
    QCOMPARE(Limita_Valore(valore, Min, Max), atteso);
}

// The rule keeps digits and the minus sign and drops the letter, the blank and the point. The
// cursor at 4 in "1a 2-3.5" sits after "1a 2", and two kept characters ('1' and '2') lie before
// it, so it moves to 2.
void TestControlRules::solo_caratteri_spin()
{
    int pos = 4;
    QCOMPARE(Solo_Caratteri_Spin(QStringLiteral("1a 2-3.5"), pos), QStringLiteral("12-35"));
    QCOMPARE(pos, 2);
}

BASTELLI_TEST(TestControlRules)
#include "test_control_rules.moc"
