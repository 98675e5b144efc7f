/*
 * Tests Scrivi_Animato, which draws a text one prefix longer at each step at a fixed point, under
 * a virtual pacing where time is counted, not waited. SuperficieRegistrata logs each drawn prefix
 * with the pacing's time and event-run count at that moment. Banco, built on ServiziProva,
 * supplies the pacing, a fake sound device and the cues. Rows check total time and click count,
 * and the other slots check the order of drawing, click, event run and delay, and that an empty
 * text does nothing.
 */
#include "core/surface.h"
#include "core/typed_text.h"
#include "support/test_registry.h"
#include "support/test_services.h"

#include <QObject>
#include <QTest>
#include <functional>
#include <vector>

namespace {

constexpr int CLIC = 57; // virtual length of the "tasto" click
const QString AVVISO = QStringLiteral("PRIMA  DEVI  RISOLVERE  QUESTO  COMPITO!");

// One draw: its text and point, and the virtual time and number of event runs when it happened.
struct Disegno
{
    QString testo;
    QPointF pos;
    long long tempo;
    int scorrimenti;
};

// Records every text drawn, with the virtual time and the event runs seen so far.
class SuperficieRegistrata final : public Superficie
{
public:
    explicit SuperficieRegistrata(const VirtualPacing& pacing) : m_pacing(pacing) {}
    void Scrivi_Testo(const QString& testo, QPointF pos) override
    {
        disegni.push_back({testo, pos, m_pacing.tempo, m_pacing.scorrimenti});
    }
    std::vector<Disegno> disegni;

private:
    // Reference to the pacing, which must outlive the surface; in Banco the pacing belongs to the
    // base, built before this member.
    const VirtualPacing& m_pacing;
};

// A pacing, a sound device and the cues, with a click that takes CLIC ms when waited for.
struct Banco : ServiziProva
{
    Banco()
    {
        audio.durata_suono = CLIC;
        suoni.imposta(QStringLiteral("tasto"), tasto);
        suoni.imposta(QStringLiteral("esatto"), QByteArray("RIFF-esatto"));
    }
    void Scrivi(const QString& testo, float x, float y, int ritardo, bool suono, int pausa)
    {
        Scrivi_Animato(pacing, suoni, superficie, testo, x, y, ritardo, suono, pausa);
    }

    SuperficieRegistrata superficie{pacing};
    // Every click event's payload must equal these bytes, so a wrong cue would be caught.
    const QByteArray tasto{"RIFF-tasto"};
};

} // namespace

class TestTestoAnimato : public QObject
{
    Q_OBJECT

private slots:
    void tempi_e_clic_data();
    void tempi_e_clic();
    void disegna_ogni_prefisso_nello_stesso_punto();
    void eventi_dopo_il_clic_e_prima_del_ritardo();
    void testo_vuoto();
};

void TestTestoAnimato::tempi_e_clic_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("ritardo");
    QTest::addColumn<bool>("suono");
    QTest::addColumn<int>("pausa");
    QTest::addColumn<long long>("tempo");
    QTest::addColumn<int>("clic");

    // AVVISO has 40 characters: 8 blanks and 32 letters. Each costs the delay of 5, each blank the
    // pause of 10 and each letter a 57 ms click.
    QTest::newRow("the lock warning") << AVVISO << 5 << true << 10 << (40LL * 5 + 8 * 10 + 32 * CLIC) << 32;
    QTest::newRow("only blanks, pause 50") << QString(4, ' ') << 10 << true << 50 << 4LL * (50 + 10) << 0;
    QTest::newRow("two letters, a blank, a letter") << "AB C" << 10 << true << 0 << (4LL * 10 + 3 * CLIC) << 3;
    // Without sound, letters cost only the delay; the blank still costs its pause.
    QTest::newRow("sound off") << "AB C" << 10 << false << 50 << 4LL * 10 + 50 << 0;
    // A negative pause counts as zero: three characters × 5 ms.
    QTest::newRow("negative pause is none") << "A B" << 5 << false << -20 << 3LL * 5 << 0;
}

void TestTestoAnimato::tempi_e_clic()
{
    QFETCH(QString, testo);
    QFETCH(int, ritardo);
    QFETCH(bool, suono);
    QFETCH(int, pausa);
    QFETCH(long long, tempo);
    QFETCH(int, clic);

    Banco banco;
    banco.Scrivi(testo, 25, 29, ritardo, suono, pausa);

    QCOMPARE(banco.pacing.tempo, tempo);
    QCOMPARE(int(banco.audio.eventi.size()), clic);
    for (const auto& evento : banco.audio.eventi) {
        QCOMPARE(evento.tipo, QStringLiteral("suono"));
        QCOMPARE(evento.wav, banco.tasto);
        QVERIFY2(evento.attendi, "each click is waited for (mode 8196)");
    }
    // One event run per character, and the last draw is the whole text.
    QCOMPARE(banco.pacing.scorrimenti, int(testo.size()));
    QCOMPARE(int(banco.superficie.disegni.size()), int(testo.size()));
    QCOMPARE(banco.superficie.disegni.back().testo, testo);
}

void TestTestoAnimato::disegna_ogni_prefisso_nello_stesso_punto()
{
    Banco banco;
    banco.Scrivi("AB C", 25.5f, 31.25f, 10, true, 50);

    // Drawn first, then the pause or click, the event run and the delay.
    const std::vector<std::pair<QString, long long>> attesi{
        {"A", 0}, {"AB", CLIC + 10}, {"AB ", 2 * (CLIC + 10)}, {"AB C", 2 * (CLIC + 10) + 50 + 10}};
    const auto& disegni = banco.superficie.disegni;
    QCOMPARE(disegni.size(), attesi.size());
    for (size_t i = 0; i < attesi.size(); ++i) {
        QCOMPARE(disegni[i].testo, attesi[i].first);
        QCOMPARE(disegni[i].pos, QPointF(25.5, 31.25));
        QCOMPARE(disegni[i].tempo, attesi[i].second);
        QCOMPARE(disegni[i].scorrimenti, int(i));
    }
    // Three letters' clicks, four delays and one blank's pause: 171 + 40 + 50 = 261.
    QCOMPARE(banco.pacing.tempo, 3LL * CLIC + 4 * 10 + 50);
}

void TestTestoAnimato::eventi_dopo_il_clic_e_prima_del_ritardo()
{
    Banco banco;
    // A posted event stands for a repaint: it records when the pending events ran.
    std::vector<long long> momenti;
    QObject ricevente;
    // Posts itself again at each run, so every run of pending events records one time.
    std::function<void()> registra = [&] {
        momenti.push_back(banco.pacing.tempo);
        QMetaObject::invokeMethod(&ricevente, registra, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&ricevente, registra, Qt::QueuedConnection);

    banco.Scrivi("A B", 0, 0, 10, true, 50);

    // "A": click then a run at 57. The blank's pause ends at 117, where a run sees 57 + 10 + 50.
    // "B" is drawn at 127 and runs after its click at 184.
    const std::vector<long long> attesi{CLIC, CLIC + 10 + 50, CLIC + 10 + 50 + 10 + CLIC};
    QCOMPARE(momenti, attesi);
}

void TestTestoAnimato::testo_vuoto()
{
    Banco banco;
    banco.Scrivi(QString(), 25, 29, 10, true, 50);

    QVERIFY(banco.superficie.disegni.empty());
    // Nothing at all is waited for, not even a delay.
    QVERIFY(banco.pacing.attese.empty());
    QCOMPARE(banco.pacing.scorrimenti, 0);
    QVERIFY(banco.audio.eventi.empty());
}

BASTELLI_TEST(TestTestoAnimato)
#include "test_typed_text.moc"
