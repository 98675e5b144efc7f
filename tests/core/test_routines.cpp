/*
 * Exercises the helper routines: text splitting with a cap on the number of parts, existence of
 * files and folders, a shuffled sequence that walks a range like a linear congruential generator,
 * uniform random integers, colour mixing, trigonometry in degrees, gradient and hatched-brush
 * painting, widget masks and frames, toggling stay-on-top, and the modifier code of a key event.
 * Random sources come in as FonteCasuale callables, and the program's clock and generator come in
 * as VirtualPacing, so every expected value is fixed. The sequence keeps state between calls: each
 * value follows from the previous one until the range changes, and then it restarts from the
 * source.
 */
#include "core/fills.h"
#include "core/input_codes.h"
#include "core/rod_catalogue.h"
#include "core/routines.h"
#include "core/window_style.h"
#include "support/test_registry.h"
#include "support/virtual_pacing.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <set>

namespace {

// A source that always gives the same number: the sequence starts from it modulo the range.
FonteCasuale Fonte_Fissa(quint64 valore)
{
    return [valore] { return valore; };
}

FonteCasuale Fonte_Seminata(quint64 seme)
{
    // The engine is captured by value in a mutable lambda, so each source advances its own stream
    // and the same seed always gives the same draws.
    return [g = std::mt19937_64(seme)]() mutable { return quint64(g()); };
}

QImage Tela(QColor colore)
{
    // Every rectangle in the gradient and hatch tables fits inside this 40 x 50 canvas.
    QImage tela(40, 50, QImage::Format_RGB32);
    tela.fill(colore);
    return tela;
}

} // namespace

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    void dividi_testo_data();
    void dividi_testo();

    void esiste_file_data();
    void esiste_file();

    void sequenza_costanti_data();
    void sequenza_costanti();
    void sequenza_esempio_da_uno_a_dieci_data();
    void sequenza_esempio_da_uno_a_dieci();
    void sequenza_visita_ogni_valore_una_volta_data();
    void sequenza_visita_ogni_valore_una_volta();
    void sequenza_parte_ovunque_secondo_la_fonte_data();
    void sequenza_parte_ovunque_secondo_la_fonte();
    void sequenza_riseme_dai_secondi_solo_al_cambio_di_intervallo();
    void sequenza_altro_intervallo_riparte();

    void numero_casuale_data();
    void numero_casuale();

    void mescola_colori_data();
    void mescola_colori();
    void trigonometria_in_gradi_data();
    void trigonometria_in_gradi();

    void sfumatura_data();
    void sfumatura();
    void pennello_retinato_data();
    void pennello_retinato();

    void arrotonda_angoli_data();
    void arrotonda_angoli();
    void bordo_piatto_e_finestra_strumento();
    void in_primo_piano();

    void codice_maiuscole_tasto_data();
    void codice_maiuscole_tasto();
};

void TestRoutines::dividi_testo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<bool>("riesce");
    QTest::addColumn<QStringList>("parti");

    QTest::newRow("commas") << "5,3,2,1" << "," << true << QStringList{"5", "3", "2", "1"};
    QTest::newRow("empty part") << "a||b" << "|" << true << QStringList{"a", "", "b"};
    QTest::newRow("leading and trailing") << "|x|" << "|" << true << QStringList{"", "x", ""};
    QTest::newRow("empty text") << "" << "," << true << QStringList{""};
    QTest::newRow("no delimiter") << "abc" << "," << true << QStringList{"abc"};
    // Only the whole delimiter splits: the lone < and > stay inside the middle part, and a
    // delimiter at the very end leaves an empty last part.
    QTest::newRow("multi-character") << "1<>2<3>4<>" << "<>" << true << QStringList{"1", "2<3>4", ""};
    // Matching resumes after each delimiter it finds, so in aaa only the first two letters match
    // and the leftover a becomes the last part.
    QTest::newRow("overlapping occurrences") << "aaa" << "aa" << true << QStringList{"", "a"};
    QTest::newRow("case counts") << "xAbyabz" << "ab" << true << QStringList{"xAby", "z"};
    QTest::newRow("10 delimiters, 11 parts")
        << "0,1,2,3,4,5,6,7,8,9,10" << "," << true
        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // At most 11 parts are allowed. Ten delimiters give 11 parts and pass. Eleven delimiters would
    // give 12 parts, and then no value comes back, whether the parts are empty or not and whatever
    // the delimiter's length.
    QTest::newRow("11 delimiters fail") << "0,1,2,3,4,5,6,7,8,9,10,11" << "," << false << QStringList{};
    QTest::newRow("11 empty parts fail") << ",,,,,,,,,,," << "," << false << QStringList{};
    QTest::newRow("11 long delimiters fail") << QString("x||").repeated(11) << "||" << false << QStringList{};
}

void TestRoutines::dividi_testo()
{
    QFETCH(QString, testo);
    QFETCH(QString, sep);
    QFETCH(bool, riesce);
    QFETCH(QStringList, parti);

    const auto risultato = Dividi_Testo(testo, sep);
    QCOMPARE(risultato.has_value(), riesce);
    if (riesce)
        QCOMPARE(*risultato, parti);
}

void TestRoutines::esiste_file_data()
{
    QTest::addColumn<QString>("relativo");
    QTest::addColumn<bool>("esiste");

    QTest::newRow("file") << "compito.txt" << true;
    QTest::newRow("folder") << "Figure" << true;
    QTest::newRow("folder with trailing separator") << "Figure/" << true;
    QTest::newRow("missing file") << "manca.txt" << false;
    QTest::newRow("inside a missing folder") << "Manca/compito.txt" << false;
    QTest::newRow("empty path") << QString() << false;
}

void TestRoutines::esiste_file()
{
    QFETCH(QString, relativo);
    QFETCH(bool, esiste);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("Figure"));
    QFile file(dir.filePath("compito.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // An empty name passes an empty path rather than the temporary folder itself, which does
    // exist.
    const QString percorso = relativo.isEmpty() ? QString() : dir.path() + '/' + relativo;
    QCOMPARE(Esiste_File(percorso), esiste);
}

void TestRoutines::sequenza_costanti_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("c");

    // Here m = hi - lo + 1. In every row, a - 1 is a multiple of each prime factor of m, and also
    // of 4 when 4 divides m, while c shares no factor with m. For m = 10, a = 11 and c = 3; for m
    // = 210 = 2 * 3 * 5 * 7, a = 211. With m = 1 there is no prime factor and c stays 0.
    QTest::newRow("0..0: no primes, c stays 0") << 0 << 0 << qint64(2) << qint64(0);
    QTest::newRow("0..1") << 0 << 1 << qint64(3) << qint64(1);
    QTest::newRow("1..10") << 1 << 10 << qint64(11) << qint64(3);
    QTest::newRow("m = 4: doubled p") << 5 << 8 << qint64(5) << qint64(1);
    QTest::newRow("m = 100: c also tested against a") << 1 << 100 << qint64(21) << qint64(61);
    QTest::newRow("0..100, prime m") << 0 << 100 << qint64(102) << qint64(66);
    QTest::newRow("four distinct primes") << 0 << 209 << qint64(211) << qint64(137);
    QTest::newRow("0..9999") << 0 << 9999 << qint64(21) << qint64(6599);
}

void TestRoutines::sequenza_costanti()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(qint64, a);
    QFETCH(qint64, c);

    VirtualPacing pacing;
    SequenzaCasuale sequenza(pacing);
    sequenza.Sequenza_Casuale(lo, hi);
    QCOMPARE(sequenza.moltiplicatore(), a);
    QCOMPARE(sequenza.incremento(), c);
}

void TestRoutines::sequenza_esempio_da_uno_a_dieci_data()
{
    QTest::addColumn<quint64>("fonte");
    QTest::addColumn<QList<int>>("valori");

    // With m = 10, a = 11 and c = 3, the state steps as x to (11x + 3) mod 10, and the value is lo
    // + x. The first value is already one step past the source. State 0 gives x = 3, so the value
    // 4, then 7 and 10; next, 12 mod 10 = 2 gives 3. After ten values the sequence is back at 4.
    QTest::newRow("start state 0") << quint64(0) << QList<int>{4, 7, 10, 3, 6, 9, 2, 5, 8, 1, 4};
    QTest::newRow("start state 1") << quint64(1) << QList<int>{5, 8, 1, 4, 7, 10, 3, 6, 9, 2, 5};
    QTest::newRow("start state 7") << quint64(7) << QList<int>{1, 4, 7, 10, 3, 6, 9, 2, 5, 8, 1};
    // The source is taken modulo m: 1237 mod 10 = 7, the same start as the previous row.
    QTest::newRow("a source beyond the range: 1237 is state 7") << quint64(1237)
                                                               << QList<int>{1, 4, 7, 10, 3, 6, 9, 2, 5, 8, 1};
}

void TestRoutines::sequenza_esempio_da_uno_a_dieci()
{
    QFETCH(quint64, fonte);
    QFETCH(QList<int>, valori);

    VirtualPacing pacing;
    SequenzaCasuale sequenza(pacing, Fonte_Fissa(fonte));
    QList<int> ottenuti;
    for (qsizetype i = 0; i < valori.size(); ++i)
        ottenuti.append(sequenza.Sequenza_Casuale(1, 10));
    QCOMPARE(ottenuti, valori);
}

void TestRoutines::sequenza_visita_ogni_valore_una_volta_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");

    QTest::newRow("0..0") << 0 << 0;
    QTest::newRow("0..1") << 0 << 1;
    QTest::newRow("1..10") << 1 << 10;
    QTest::newRow("-3..8, m = 12") << -3 << 8;
    QTest::newRow("0..63, a power of two") << 0 << 63;
    QTest::newRow("0..100") << 0 << 100;
    QTest::newRow("0..209, four primes") << 0 << 209;
    QTest::newRow("0..9999") << 0 << 9999;
}

void TestRoutines::sequenza_visita_ogni_valore_una_volta()
{
    QFETCH(int, lo);
    QFETCH(int, hi);

    for (quint64 seme : {1, 2, 3, 4, 5}) {
        VirtualPacing pacing;
        SequenzaCasuale sequenza(pacing, Fonte_Seminata(seme));
        const int primo = sequenza.Sequenza_Casuale(lo, hi);
        std::set<int> visti{primo};
        // Any m values in a row are all different and in range, and the value after them repeats
        // the first. So for each seed the sequence covers the range with period m.
        for (int i = 1; i < hi - lo + 1; ++i) {
            const int v = sequenza.Sequenza_Casuale(lo, hi);
            QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
            QVERIFY2(visti.insert(v).second, qPrintable(QStringLiteral("%1 came back early").arg(v)));
        }
        QCOMPARE(sequenza.Sequenza_Casuale(lo, hi), primo);
    }
}

// Two computers started the same second, or a day apart, must not show the same exercises: over a
// few seeds every value of the range comes first, and the step stays the generator's.
void TestRoutines::sequenza_parte_ovunque_secondo_la_fonte_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");

    QTest::newRow("1..10, the squares") << 1 << 10;
    QTest::newRow("0..11, a folder of 12 tasks") << 0 << 11;
}

void TestRoutines::sequenza_parte_ovunque_secondo_la_fonte()
{
    QFETCH(int, lo);
    QFETCH(int, hi);

    std::set<int> primi;
    for (quint64 seme = 0; seme < 200; ++seme) {
        VirtualPacing pacing;
        SequenzaCasuale sequenza(pacing, Fonte_Seminata(seme));
        const int primo = sequenza.Sequenza_Casuale(lo, hi);
        const int secondo = sequenza.Sequenza_Casuale(lo, hi);
        const int m = hi - lo + 1;
        // Whatever the start, the second value follows the first by the generator's step, (a * x +
        // c) mod m, on offsets from lo.
        QCOMPARE((secondo - lo) % m, ((primo - lo) * sequenza.moltiplicatore() + sequenza.incremento()) % m);
        primi.insert(primo);
    }
    // Over these 200 seeds, every value of the range turns up at least once as the first value.
    QCOMPARE(int(primi.size()), hi - lo + 1);
}

void TestRoutines::sequenza_riseme_dai_secondi_solo_al_cambio_di_intervallo()
{
    VirtualPacing pacing;
    // Seeding 12345 first means that a draw after reseeding from 37 can be told apart from a draw
    // that was not reseeded.
    pacing.semina(12345);
    pacing.secondi_orologio = 37;
    SequenzaCasuale sequenza(pacing, Fonte_Fissa(0));

    VirtualPacing sonda;
    sonda.semina(37);

    // A rebuild reseeds the program's generator from the seconds and draws nothing from it.
    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 4);
    QCOMPARE(pacing.casuale(), sonda.casuale());

    // The same range again does not reseed.
    pacing.secondi_orologio = 5;
    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 7);
    // pacing's second draw still matches the second draw of a generator seeded from 37, so the
    // clock's change to 5 was ignored.
    QCOMPARE(pacing.casuale(), sonda.casuale());
}

void TestRoutines::sequenza_altro_intervallo_riparte()
{
    VirtualPacing pacing;
    quint64 prossimo = 0;
    SequenzaCasuale sequenza(pacing, [&prossimo] { return prossimo; });

    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 4);
    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 7);
    prossimo = 5;
    // The new source value 5 does not matter while the range stays 1..10: the state goes on from 6
    // to 9, which gives 10.
    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 10);
    // A different range restarts from the source, one step past it: with m = 101, a = 102 and c =
    // 66, that is 576 mod 101 = 71.
    QCOMPARE(sequenza.Sequenza_Casuale(0, 100), (102 * 5 + 66) % 101);
    // Going back to 1..10 also restarts, from 5: x = 8 gives 9, then 11 mod 10 = 1 gives 2.
    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 9);
    QCOMPARE(sequenza.Sequenza_Casuale(1, 10), 2);
}

void TestRoutines::numero_casuale_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");

    QTest::newRow("45..315, the animations' range") << 45 << 315;
    QTest::newRow("-3..3: whole part rounds down") << -3 << 3;
    QTest::newRow("5..5") << 5 << 5;
}

void TestRoutines::numero_casuale()
{
    QFETCH(int, lo);
    QFETCH(int, hi);

    VirtualPacing pacing;
    pacing.semina(2024);
    std::set<int> visti;
    // With the fixed seed 2024, 50 draws per value must reach every value of the range, both ends
    // included, and nothing outside it.
    for (int i = 0; i < 50 * (hi - lo + 1); ++i) {
        const int v = Numero_Casuale(pacing, lo, hi);
        QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
        visti.insert(v);
    }
    QCOMPARE(int(visti.size()), hi - lo + 1);
}

void TestRoutines::mescola_colori_data()
{
    QTest::addColumn<quint32>("colore1");
    QTest::addColumn<quint32>("colore2");
    QTest::addColumn<int>("peso");
    QTest::addColumn<quint32>("atteso");

    // The weight is out of 255 for colour 1: (255 * 128 + 221 * 127) / 255 = 238.07 gives 0xEE,
    // and the bytes 254 and 220 give 0xED.
    QTest::newRow("the gradient's mid colour") << 0xFFFFFEu << 0xDDDDDCu << 128 << 0xEEEEEDu;
    QTest::newRow("weight 255 is colour 1") << 0x42C7FFu << 0xCC5400u << 255 << 0x42C7FFu;
    QTest::newRow("weight 0 is colour 2") << 0x42C7FFu << 0xCC5400u << 0 << 0xCC5400u;
    // 1/255 of 200 is 0.78: rounded, not cut off.
    QTest::newRow("rounds to nearest") << 0x0000C8u << 0x000000u << 1 << 0x000001u;
    // Each byte is mixed on its own. The byte that is 0xFF in colour 1 keeps 128/255 of it, giving
    // 0x80; the byte that is 0xFF in colour 2 keeps 127/255, giving 0x7F.
    QTest::newRow("channels apart") << 0x0000FFu << 0xFF0000u << 128 << 0x7F0080u;
}

void TestRoutines::mescola_colori()
{
    QFETCH(quint32, colore1);
    QFETCH(quint32, colore2);
    QFETCH(int, peso);
    QFETCH(quint32, atteso);

    QCOMPARE(Mescola_Colori(Colore_BGR(colore1), Colore_BGR(colore2), peso), Colore_BGR(atteso));
}

void TestRoutines::trigonometria_in_gradi_data()
{
    QTest::addColumn<double>("gradi");
    QTest::addColumn<double>("coseno");
    QTest::addColumn<double>("seno");

    QTest::newRow("0") << 0.0 << 1.0 << 0.0;
    QTest::newRow("60") << 60.0 << 0.5 << 0.8660254037844386;
    QTest::newRow("90") << 90.0 << 0.0 << 1.0;
    QTest::newRow("180") << 180.0 << -1.0 << 0.0;
    QTest::newRow("315") << 315.0 << 0.7071067811865476 << -0.7071067811865476;
}

void TestRoutines::trigonometria_in_gradi()
{
    QFETCH(double, gradi);
    QFETCH(double, coseno);
    QFETCH(double, seno);

    // pi is taken to 14 decimals, so values agree to about 1e-13.
    QVERIFY2(std::abs(Coseno_Gradi(gradi) - coseno) < 1e-12, qPrintable(QString::number(Coseno_Gradi(gradi), 'g', 17)));
    QVERIFY2(std::abs(Seno_Gradi(gradi) - seno) < 1e-12, qPrintable(QString::number(Seno_Gradi(gradi), 'g', 17)));
}

void TestRoutines::sfumatura_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QRect>("rettangolo");
    QTest::addColumn<quint32>("inizio");
    QTest::addColumn<quint32>("fine");

    // Channels of 128 and above catch a signed 16-bit channel field.
    QTest::newRow("vertical, the main window's strip") << 1 << QRect(3, 4, 30, 30) << 0xDDDDDCu << 0xFFFFFEu;
    QTest::newRow("vertical, channels both ways") << 1 << QRect(0, 0, 40, 50) << 0x10C8FFu << 0xF04000u;
    QTest::newRow("horizontal") << 0 << QRect(5, 2, 33, 7) << 0x000080u << 0xFFFF7Fu;
    QTest::newRow("two rows") << 1 << QRect(1, 1, 10, 2) << 0xFFFFFFu << 0x000000u;
}

void TestRoutines::sfumatura()
{
    QFETCH(int, modo);
    QFETCH(QRect, rettangolo);
    QFETCH(quint32, inizio);
    QFETCH(quint32, fine);

    const QColor sfondo(1, 2, 3);
    QImage tela = Tela(sfondo);
    {
        QPainter p(&tela);
        Sfumatura(p, rettangolo, Colore_BGR(inizio), Colore_BGR(fine), static_cast<ModoSfumatura>(modo));
    }

    // Mode 1 draws one band per row, running down the rectangle. Any other mode, here 0, draws one
    // band per column.
    const bool verticale = modo == 1;
    const int passi = verticale ? rettangolo.height() : rettangolo.width();
    // The colour at step i across the gradient, read along the whole band.
    const auto colore_al_passo = [&](int i) -> QColor {
        // Returns an invalid QColor when the band is not all one colour, which the isValid check
        // below reports.
        const int lungo = verticale ? rettangolo.width() : rettangolo.height();
        const QColor primo = verticale ? tela.pixelColor(rettangolo.left(), rettangolo.top() + i)
                                       : tela.pixelColor(rettangolo.left() + i, rettangolo.top());
        for (int j = 1; j < lungo; ++j) {
            const QColor c = verticale ? tela.pixelColor(rettangolo.left() + j, rettangolo.top() + i)
                                       : tela.pixelColor(rettangolo.left() + i, rettangolo.top() + j);
            if (c != primo)
                return QColor();
        }
        return primo;
    };

    // The first and last bands must be exactly the two end colours.
    QCOMPARE(colore_al_passo(0), Colore_BGR(inizio));
    QCOMPARE(colore_al_passo(passi - 1), Colore_BGR(fine));
    for (int i = 1; i < passi; ++i) {
        const QColor prima = colore_al_passo(i - 1);
        const QColor ora = colore_al_passo(i);
        QVERIFY2(ora.isValid(), "a band is not one colour");
        // From one band to the next, each channel may only move toward the end colour, never back.
        const auto monotono = [](int a, int b, int da, int a_) { return da <= a_ ? a <= b : a >= b; };
        const QColor c1 = Colore_BGR(inizio), c2 = Colore_BGR(fine);
        QVERIFY(monotono(prima.red(), ora.red(), c1.red(), c2.red()));
        QVERIFY(monotono(prima.green(), ora.green(), c1.green(), c2.green()));
        QVERIFY(monotono(prima.blue(), ora.blue(), c1.blue(), c2.blue()));
    }

    // Nothing outside the rectangle.
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x)
            if (!rettangolo.contains(x, y))
                QCOMPARE(tela.pixelColor(x, y), sfondo);
}

void TestRoutines::pennello_retinato_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QList<int>>("righe");

    QTest::newRow("0") << 0 << QList<int>{0xE3, 0xDD, 0xA6, 0x5B, 0xBD, 0x46, 0xBB, 0x5C};
    QTest::newRow("1 checker") << 1 << QList<int>{0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC};
    QTest::newRow("2 bricks") << 2 << QList<int>{0x00, 0xF7, 0xF7, 0xF7, 0x00, 0x7F, 0x7F, 0x7F};
    QTest::newRow("3 diagonals") << 3 << QList<int>{0xEE, 0xDD, 0xBB, 0x6F, 0xF6, 0xDD, 0xBB, 0x77};
    // Every bit 0: plain foreground.
    QTest::newRow("unknown 4") << 4 << QList<int>(8, 0);
    QTest::newRow("unknown -1") << -1 << QList<int>(8, 0);
}

void TestRoutines::pennello_retinato()
{
    QFETCH(int, tipo);
    QFETCH(QList<int>, righe);

    const QColor primo_piano(200, 10, 10), sfondo(10, 10, 200), fuori(0, 255, 0);
    // Not on a multiple of 8, so a pattern anchored at the rectangle would show.
    const QRect rettangolo(3, 5, 21, 19);
    QImage tela = Tela(fuori);
    {
        QPainter p(&tela);
        // The brush origin is set to an odd point and checked afterwards. The expected pattern
        // below is indexed by canvas coordinates modulo 8, so the hatch must be anchored at 0, 0,
        // and the caller's origin must come back unchanged.
        p.setBrushOrigin(6, 1);
        Pennello_Retinato(p, rettangolo, tipo, primo_piano, sfondo);
        QCOMPARE(p.brushOrigin(), QPoint(6, 1));
    }

    for (int y = 0; y < tela.height(); ++y) {
        for (int x = 0; x < tela.width(); ++x) {
            QColor atteso = fuori;
            // A set bit in the row for y % 8, counted from 0x80 at the left, picks the background
            // colour; a clear bit picks the foreground colour.
            if (rettangolo.contains(x, y))
                atteso = (righe[y % 8] & (0x80 >> (x % 8))) ? sfondo : primo_piano;
            if (tela.pixelColor(x, y) != atteso)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestRoutines::arrotonda_angoli_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<int>("n");

    QTest::newRow("button, n = 2") << QSize(62, 27) << 2;
    QTest::newRow("list, n = 1") << QSize(200, 150) << 1;
}

void TestRoutines::arrotonda_angoli()
{
    QFETCH(QSize, dimensione);
    QFETCH(int, n);

    QWidget controllo;
    controllo.resize(dimensione);
    Arrotonda_Angoli(&controllo, n);
    // The mask is the rectangle inset by n on every side: 62 x 27 with n = 2 gives (2, 2, 58, 23).
    const QRegion atteso(n, n, dimensione.width() - 2 * n, dimensione.height() - 2 * n);
    QCOMPARE(controllo.mask(), atteso);
    // Setting the mask leaves the widget's size unchanged.
    QCOMPARE(controllo.size(), dimensione);
}

void TestRoutines::bordo_piatto_e_finestra_strumento()
{
    QWidget genitore;
    genitore.resize(300, 200);
    auto* cornice = new QFrame(&genitore);
    cornice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cornice->setLineWidth(2);
    cornice->setGeometry(10, 20, 120, 80);
    genitore.show();
    QVERIFY(QTest::qWaitForWindowExposed(&genitore));
    // Shading is compared by lightness rather than by exact colours.
    const auto luce = [](const QImage& im, int x, int y) { return im.pixelColor(x, y).lightness(); };

    // Static edge: one pixel, shaded like a shallow dip (darker above and left).
    Bordo_Piatto(cornice);
    QCOMPARE(cornice->geometry(), QRect(10, 20, 120, 80));
    // The one-pixel edge leaves the geometry as it was and shrinks the contents by 1 on each side.
    QCOMPARE(cornice->contentsRect(), QRect(1, 1, 118, 78));
    QImage immagine = cornice->grab().toImage();
    QVERIFY(luce(immagine, 0, 40) < luce(immagine, 119, 40));
    QVERIFY(luce(immagine, 60, 0) < luce(immagine, 60, 79));
    // Column 1 already has the interior colour, so the edge is a single pixel wide.
    QCOMPARE(immagine.pixelColor(1, 40), immagine.pixelColor(60, 40));

    // Dialog frame: two lines on each side, raised (lighter above and left).
    Finestra_Strumento(cornice);
    QCOMPARE(cornice->geometry(), QRect(10, 20, 120, 80));
    // Contents are inset by 2. The checks below show that the outer and inner columns differ on
    // both sides.
    QCOMPARE(cornice->contentsRect(), QRect(2, 2, 116, 76));
    immagine = cornice->grab().toImage();
    QVERIFY(luce(immagine, 0, 40) > luce(immagine, 119, 40));
    QVERIFY(luce(immagine, 60, 0) > luce(immagine, 60, 79));
    QVERIFY(immagine.pixelColor(0, 40) != immagine.pixelColor(1, 40));
    QVERIFY(immagine.pixelColor(119, 40) != immagine.pixelColor(118, 40));
}

void TestRoutines::in_primo_piano()
{
    QWidget finestra;
    finestra.setGeometry(40, 60, 200, 120);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    const QRect posto = finestra.geometry();

    // Changing a window's flags hides it: it must come back where it was.
    for (bool sopra : {true, false}) {
        // Stay-on-top is turned on and then off. Each time the flag must follow, and the window
        // must stay shown at its old geometry.
        In_Primo_Piano(&finestra, sopra);
        QCOMPARE(finestra.windowFlags().testFlag(Qt::WindowStaysOnTopHint), sopra);
        QVERIFY(finestra.isVisible());
        QCOMPARE(finestra.geometry(), posto);
    }
}

void TestRoutines::codice_maiuscole_tasto_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<bool>("premuto");
    QTest::addColumn<int>("codice");

    const int nessuno = Qt::NoModifier;
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    // Some platforms report a modifier key's own flag with its press, some only after it.
    QTest::newRow("Shift down, flag not yet set") << int(Qt::Key_Shift) << nessuno << true << 1;
    QTest::newRow("Shift down, flag set") << int(Qt::Key_Shift) << shift << true << 1;
    QTest::newRow("Shift up, flag still set") << int(Qt::Key_Shift) << shift << false << 0;
    // The code adds Shift 1, Ctrl 2 and Alt 4. The key itself counts by whether it is going down,
    // not by its flag: Shift going down with Ctrl+Alt held gives 7, and Alt going up with its flag
    // still set leaves only Ctrl, 2.
    QTest::newRow("Shift down with Ctrl+Alt held") << int(Qt::Key_Shift) << (ctrl | alt) << true << 7;
    QTest::newRow("Alt up, Ctrl still held") << int(Qt::Key_Alt) << (ctrl | alt) << false << 2;
    QTest::newRow("Ctrl down") << int(Qt::Key_Control) << nessuno << true << 2;
    QTest::newRow("a letter with Ctrl") << int(Qt::Key_S) << ctrl << true << 2;
    // For an ordinary key only the flags count, so Shift+Alt gives 5 even on release.
    QTest::newRow("a letter released with Shift+Alt") << int(Qt::Key_A) << (shift | alt) << false << 5;
    QTest::newRow("a letter alone") << int(Qt::Key_A) << nessuno << true << 0;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // As seen on Xvfb with the us and it keymaps: Alt after Shift comes as Meta, with MetaModifier.
    const int meta = Qt::MetaModifier;
    // Meta is taken as Alt here. Going down, it adds 4 to Shift and Ctrl for 7. Going up, it
    // removes Alt even though AltModifier is set, leaving 3.
    QTest::newRow("X11: Alt down after Ctrl+Shift") << int(Qt::Key_Meta) << (shift | ctrl | meta) << true << 7;
    QTest::newRow("X11: that Alt up") << int(Qt::Key_Meta) << (shift | ctrl | alt | meta) << false << 3;
#endif
}

void TestRoutines::codice_maiuscole_tasto()
{
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(bool, premuto);
    QFETCH(int, codice);

    QCOMPARE(Codice_Maiuscole_Tasto(tasto, Qt::KeyboardModifiers(modificatori), premuto), codice);
}

BASTELLI_TEST(TestRoutines)
#include "test_routines.moc"
