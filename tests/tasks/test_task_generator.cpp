#include "core/rod_catalogue.h"
#include "rodbox/rod_box_layout.h"
#include "support/test_registry.h"
#include "tasks/figure_measure.h"
#include "tasks/generator_figures.h"
#include "tasks/generator_random.h"
#include "tasks/solution_check.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_generator.h"
#include "tasks/task_types.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

namespace {
constexpr quint32 SEMI = 1000;

// The sheet of an 800 x 600 screen, below the tab strip, with a task bar or without: what a task
// may cover, and the bin and the tally row it must leave free.
constexpr int LARGHEZZA_FOGLIO = 800;
constexpr int LATO_CESTINO = 64;
constexpr int FINE_COMPITO = 475;
// The rod box, where it opens on that screen: a square from its right edge and the sheet's top,
// with room for a window manager's frame.
constexpr int CORNICE_FINESTRA = 10;
const QRect BOX(LARGHEZZA_FOGLIO - 25 - LARGHEZZA_BOX - CORNICE_FINESTRA, 25, LARGHEZZA_BOX + CORNICE_FINESTRA,
                ALTEZZA_BOX + CORNICE_FINESTRA);

using Quadrati = std::set<std::pair<int, int>>;

Quadrati Coperti(const std::vector<RecordBastello>& bastelli, bool* sovrapposti = nullptr)
{
    Quadrati q;
    for (const RecordBastello& r : bastelli)
        for (int x = r.L; x < r.L + r.W; ++x)
            for (int y = r.T; y < r.T + r.H; ++y)
                if (!q.insert({x, y}).second && sovrapposti)
                    *sovrapposti = true;
    return q;
}

// Two rods drawn black, the colour of every rod's outline, side by side or end to end: no edge
// shows between them.
bool Neri_Che_Si_Toccano(const std::vector<RecordBastello>& bastelli)
{
    const TabellaColori colori = Crea_Colori_Bastelli();
    std::map<std::pair<int, int>, size_t> rod;
    for (size_t i = 0; i < bastelli.size(); ++i)
        if (colori[size_t(bastelli[i].lunghezza() - 1)] == QColor(Qt::black))
            for (int x = bastelli[i].L; x < bastelli[i].L + bastelli[i].W; ++x)
                for (int y = bastelli[i].T; y < bastelli[i].T + bastelli[i].H; ++y)
                    rod[{x, y}] = i;
    for (const auto& [quadrato, i] : rod)
        for (const std::pair<int, int> vicino : {std::pair{quadrato.first + 1, quadrato.second}, {quadrato.first, quadrato.second + 1}})
            if (rod.count(vicino) && rod.at(vicino) != i)
                return true;
    return false;
}

// The outlines of the covered squares, walked edge by edge with the figure on one side: how many
// closed lines and how many turns along them. Nothing when two squares touch only at a corner.
struct Contorni
{
    int linee = 0;
    int svolte = 0;
};

std::optional<Contorni> Percorri(const Quadrati& q)
{
    using Punto = std::pair<int, int>;
    std::map<Punto, Punto> prossimo; // each edge of the outline, from its start to its end
    std::set<Punto> incroci;
    const auto lato = [&](Punto da, Punto a) {
        if (!prossimo.emplace(da, a).second)
            incroci.insert(da);
    };
    for (const auto& [x, y] : q) {
        if (!q.count({x, y - 1}))
            lato({x + 1, y}, {x, y});
        if (!q.count({x - 1, y}))
            lato({x, y}, {x, y + 1});
        if (!q.count({x, y + 1}))
            lato({x, y + 1}, {x + 1, y + 1});
        if (!q.count({x + 1, y}))
            lato({x + 1, y + 1}, {x + 1, y});
    }
    if (!incroci.empty())
        return std::nullopt;
    Contorni c;
    std::set<Punto> percorsi;
    for (const auto& [inizio, dopo] : prossimo) {
        if (percorsi.count(inizio))
            continue;
        ++c.linee;
        Punto p = inizio;
        do {
            const Punto a = prossimo.at(p), b = prossimo.at(a);
            // Along x, then along y, or the other way: a turn at a.
            if ((a.first == p.first) != (b.first == a.first))
                ++c.svolte;
            percorsi.insert(p);
            p = a;
        } while (p != inizio);
    }
    return c;
}

struct Scatola
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int larghezza() const { return x1 - x0; }
    int altezza() const { return y1 - y0; }
};

Scatola Scatola_Di(const Quadrati& q)
{
    Scatola s{q.begin()->first, q.begin()->second, q.begin()->first + 1, q.begin()->second + 1};
    for (const auto& [x, y] : q) {
        s.x0 = std::min(s.x0, x);
        s.y0 = std::min(s.y0, y);
        s.x1 = std::max(s.x1, x + 1);
        s.y1 = std::max(s.y1, y + 1);
    }
    return s;
}

// The rods with the figure's box at (0, 0), in one order: the same figure wherever it lies.
std::vector<RecordBastello> Senza_Posto(std::vector<RecordBastello> bastelli)
{
    const Scatola s = Scatola_Di(Coperti(bastelli));
    for (RecordBastello& r : bastelli) {
        r.L -= s.x0;
        r.T -= s.y0;
    }
    std::sort(bastelli.begin(), bastelli.end(),
              [](const RecordBastello& a, const RecordBastello& b) { return std::tie(a.L, a.T, a.W, a.H) < std::tie(b.L, b.T, b.W, b.H); });
    return bastelli;
}

bool Minore(const std::vector<RecordBastello>& a, const std::vector<RecordBastello>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const RecordBastello& x, const RecordBastello& y) {
        return std::tie(x.L, x.T, x.W, x.H) < std::tie(y.L, y.T, y.W, y.H);
    });
}

// What the name of a built form is, and the turns of its outline a letter of that name has.
struct NomeForma
{
    Forma forma;
    QString nome;
    int svolte; // 0: the rule is the box's (squares and rectangles) or the steps'
};
const NomeForma NOMI[] = {
    {Forma::L, "L", 6},       {Forma::T, "T", 8},         {Forma::U, "U", 8},          {Forma::E, "E", 12},
    {Forma::F, "F", 10},      {Forma::H, "H", 12},        {Forma::Croce, "CROCE", 12}, {Forma::Scala, "SCALA", 0},
    {Forma::Rettangolo, "", 0}, {Forma::Cornice, "", 0},
};

// Whether the name answers the figure: a square or a rectangle by its box, filled or only its
// border; a letter by its name and the turns of its outline; steps by one turn more per row.
QString Errore_Nome(Forma forma, const QString& nome, const Quadrati& q)
{
    const NomeForma& atteso = *std::find_if(std::begin(NOMI), std::end(NOMI), [&](const NomeForma& n) { return n.forma == forma; });
    const Scatola s = Scatola_Di(q);
    const std::optional<Contorni> contorno = Percorri(q);
    if (forma == Forma::Rettangolo || forma == Forma::Cornice) {
        const int w = s.larghezza(), h = s.altezza();
        bool bordo = true;
        for (int x = s.x0; x < s.x1; ++x)
            for (int y = s.y0; y < s.y1; ++y)
                if (x == s.x0 || y == s.y0 || x == s.x1 - 1 || y == s.y1 - 1)
                    bordo = bordo && q.count({x, y});
        const int quadrati = forma == Forma::Rettangolo ? w * h : 2 * (w + h) - 4;
        if (!bordo || int(q.size()) != quadrati)
            return QStringLiteral("not a filled box, nor its border alone");
        if (nome != (w == h ? QLatin1String("QUADRATO") : QLatin1String("RETTANGOLO")))
            return QStringLiteral("name %1 for a %2 x %3 box").arg(nome).arg(w).arg(h);
        return {};
    }
    if (nome != atteso.nome)
        return QStringLiteral("name %1").arg(nome);
    const int svolte = atteso.svolte ? atteso.svolte : 2 * s.altezza() + 2;
    if (!contorno || contorno->linee != 1 || contorno->svolte != svolte)
        return QStringLiteral("the outline of %1 turns %2 times").arg(nome).arg(contorno ? contorno->svolte : -1);
    return {};
}

struct EsitoLivello
{
    std::vector<double> soluzioni; // the numeric ones
    std::vector<int> scatole;      // the area of each figure's box
};

EsitoLivello Genera_Livello(int tipo, int livello)
{
    EsitoLivello esito;
    for (quint32 seme = 0; seme < SEMI; ++seme) {
        const CompitoGenerato g = *Genera_Compito(tipo, livello, seme);
        bool numero = false;
        const double n = g.compito.Soluzione_Attesa().toDouble(&numero);
        if (numero)
            esito.soluzioni.push_back(n);
        const Scatola s = Scatola_Di(Coperti(g.compito.bastelli));
        esito.scatole.push_back(s.larghezza() * s.altezza());
    }
    return esito;
}

template <typename T>
double Mediana(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}
} // namespace

class TestTaskGenerator : public QObject
{
    Q_OBJECT

private slots:
    void splitmix64_gives_the_published_sequence();
    void draws_stay_in_their_range();
    void every_task_of_a_level_data();
    void every_task_of_a_level();
    void levels_grow_data();
    void levels_grow();
    void version_one_gives_these_tasks_data();
    void version_one_gives_these_tasks();
    void no_task_beyond_the_types_and_levels();
};

void TestTaskGenerator::splitmix64_gives_the_published_sequence()
{
    SplitMix64 casuale(0);
    QCOMPARE(casuale.prossimo(), 0xE220A8397B1DCDAFULL);
    QCOMPARE(casuale.prossimo(), 0x6E789E6AA1B965F4ULL);
    QCOMPARE(casuale.prossimo(), 0x06C45D188009454FULL);
}

void TestTaskGenerator::draws_stay_in_their_range()
{
    SplitMix64 casuale(7);
    std::set<int> visti;
    for (int i = 0; i < 2000; ++i) {
        const int v = casuale.tra(-3, 3);
        QVERIFY(v >= -3 && v <= 3);
        visti.insert(v);
        QCOMPARE(casuale.tra(5, 5), 5);
        QVERIFY(casuale.sotto(0x8000000000000001ULL) <= 0x8000000000000000ULL);
    }
    QCOMPARE(visti.size(), size_t(7));
}

void TestTaskGenerator::every_task_of_a_level_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("livello");
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo)
        for (int livello = 1; livello <= LIVELLI; ++livello)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(Sottocartella_Tipo(tipo)).arg(livello))) << tipo << livello;
}

// Every task is one a child can read and answer on the smallest screen, and its answer is right;
// the level's figures all come, and none comes back before the rest of its family.
void TestTaskGenerator::every_task_of_a_level()
{
    QFETCH(int, tipo);
    QFETCH(int, livello);
    const QFontMetrics testo(QFont(QStringLiteral("Arial"), 14));
    const QFontMetrics risposta(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    const std::vector<FiguraCatalogo>& figure = Figure_Livello(tipo, livello);

    std::set<std::vector<RecordBastello>, decltype(&Minore)> diverse(&Minore);
    for (const FiguraCatalogo& f : figure)
        diverse.insert(Senza_Posto(f.bastelli));
    QCOMPARE(diverse.size(), figure.size());

    std::vector<int> prima_volta(figure.size(), -1);
    std::map<int, std::set<int>> viste_per_famiglia;
    std::map<int, int> per_famiglia;
    for (const FiguraCatalogo& f : figure)
        ++per_famiglia[f.famiglia];

    for (quint32 seme = 0; seme < SEMI; ++seme) {
        const QString dove = QStringLiteral("seed %1").arg(seme);
        const std::optional<CompitoGenerato> g = Genera_Compito(tipo, livello, seme);
        QVERIFY2(g, qPrintable(dove));
        const Compito& c = g->compito;
        QVERIFY(c.e_compito && !c.bastelli.empty() && !c.linee.empty() && c.soluzione);

        // The figure is the level's that the outcome names, wherever it lies.
        QVERIFY(g->figura >= 0 && g->figura < int(figure.size()));
        QVERIFY2(Senza_Posto(c.bastelli) == Senza_Posto(figure[size_t(g->figura)].bastelli), qPrintable(dove));
        QCOMPARE(g->forma, figure[size_t(g->figura)].forma);

        // On the sheet: rods lying apart, text and answer frame clear of them and of everything else.
        bool sovrapposti = false;
        const Quadrati q = Coperti(c.bastelli, &sovrapposti);
        QVERIFY2(!sovrapposti, qPrintable(dove));
        QVERIFY2(!Neri_Che_Si_Toccano(c.bastelli), qPrintable(dove));
        std::vector<QRect> bastelli, scritte;
        for (const RecordBastello& r : c.bastelli)
            bastelli.push_back(r.pixel());
        for (const RecordLinea& l : c.linee) {
            const int larghezza = testo.horizontalAdvance(l.testo);
            QVERIFY2(larghezza <= l.w, qPrintable(l.testo));
            scritte.push_back(QRect(Inizio_Testo(l, testo.height()), QSize(larghezza, testo.height())));
            scritte.push_back(Posto_Linea(l));
        }
        scritte.push_back(Posto_Soluzione(*c.soluzione));
        for (size_t i = 0; i < scritte.size(); i += 2)
            for (size_t j = i + 2; j < scritte.size(); j += 2)
                QVERIFY(!scritte[i].intersects(scritte[j]));
        for (const int altezza : {540, 570}) {
            const QRect cestino(LARGHEZZA_FOGLIO - LATO_CESTINO, altezza - LATO_CESTINO, LATO_CESTINO, LATO_CESTINO);
            const QRect punteggio(0, altezza - 25 - altezza % 25, LARGHEZZA_FOGLIO, 25);
            const QRect libero(0, 0, LARGHEZZA_FOGLIO, FINE_COMPITO);
            for (const std::vector<QRect>* gruppo : {&bastelli, &scritte})
                for (const QRect& r : *gruppo)
                    QVERIFY2(libero.contains(r) && !r.intersects(cestino) && !r.intersects(punteggio), qPrintable(dove));
        }
        for (const QRect& b : bastelli) {
            QVERIFY2(!b.intersects(BOX), qPrintable(dove));
            for (const QRect& s : scritte)
                QVERIFY2(!s.intersects(b), qPrintable(dove));
        }

        // The answer fits its box, and is right.
        const QString soluzione = c.Soluzione_Attesa();
        QVERIFY2(risposta.horizontalAdvance(soluzione) <= Posto_Casella_Risposta(*c.soluzione).width() - 6, qPrintable(soluzione));
        const MisuraFigura misura = Misura_Figura(c.bastelli);
        QVERIFY(!misura.sovrapposti);
        if (tipo == TIPO_PERIMETRI || tipo == TIPO_AREE_QUADRATI || tipo == TIPO_AREE_RETTANGOLI) {
            QCOMPARE(soluzione.toLongLong(), tipo == TIPO_PERIMETRI ? misura.perimetro : misura.area);
            QVERIFY(!Domanda_Soluzione(tipo, c.bastelli, soluzione));
        } else {
            switch (g->domanda) {
            case Domanda::Nome: {
                const QString errore = Errore_Nome(g->forma, soluzione, q);
                QVERIFY2(errore.isEmpty(), qPrintable(dove + QStringLiteral(": ") + errore));
                break;
            }
            case Domanda::Lati:
            case Domanda::Angoli: {
                // One outline that never touches itself: as many sides as corners.
                const std::optional<Contorni> contorno = Percorri(q);
                QVERIFY2(contorno && contorno->linee == 1, qPrintable(dove));
                QCOMPARE(soluzione.toInt(), contorno->svolte);
                break;
            }
            case Domanda::Bastelli:
                QCOMPARE(soluzione.toInt(), int(c.bastelli.size()));
                break;
            default:
                QFAIL("a shape task asks for a name or a count");
            }
        }

        // None comes back before every figure of its family came.
        const int famiglia = figure[size_t(g->figura)].famiglia;
        std::set<int>& viste = viste_per_famiglia[famiglia];
        QVERIFY2(viste.insert(g->figura).second || int(viste.size()) == per_famiglia[famiglia], qPrintable(dove));
        if (prima_volta[size_t(g->figura)] < 0)
            prima_volta[size_t(g->figura)] = int(seme);
        if (int(viste.size()) == per_famiglia[famiglia])
            viste.clear();
    }

    // A level of fewer than 100 figures shows every one within three times their number of seeds.
    if (figure.size() < 100)
        for (size_t i = 0; i < figure.size(); ++i)
            QVERIFY2(prima_volta[i] >= 0 && prima_volta[i] < 3 * int(figure.size()), qPrintable(QString::number(i)));
}

void TestTaskGenerator::levels_grow_data()
{
    QTest::addColumn<int>("tipo");
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo)
        QTest::newRow(qPrintable(Sottocartella_Tipo(tipo))) << tipo;
}

// From one level to the next the median answer grows, where both have numbers for answers, and so
// does the median figure's box.
void TestTaskGenerator::levels_grow()
{
    QFETCH(int, tipo);
    std::optional<double> soluzione, scatola;
    for (int livello = 1; livello <= LIVELLI; ++livello) {
        const EsitoLivello esito = Genera_Livello(tipo, livello);
        if (!esito.soluzioni.empty()) {
            const double m = Mediana(esito.soluzioni);
            if (soluzione)
                QVERIFY2(m > *soluzione, qPrintable(QStringLiteral("level %1: %2").arg(livello).arg(m)));
            soluzione = m;
        }
        const double m = Mediana(esito.scatole);
        if (scatola)
            QVERIFY2(m > *scatola, qPrintable(QStringLiteral("level %1: %2").arg(livello).arg(m)));
        scatola = m;
    }
}

void TestTaskGenerator::version_one_gives_these_tasks_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<quint32>("seme");
    QTest::addColumn<QByteArray>("file"); // as the editor writes it for a letter 22 pixels high
    QTest::newRow("a perimeter, level 1") << 0 << 1 << quint32(0U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=7,1,1,10\r\n"
        "2=8,1,1,10\r\n"
        "3=9,1,1,10\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Quanto misura il perimetro di questo rettangolo?\r\n"
        "Solve=50|450|75|26\r\n");
    QTest::newRow("a perimeter, level 3") << 0 << 3 << quint32(48213U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=5,2,1,5\r\n"
        "2=12,2,1,5\r\n"
        "3=5,7,8,1\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Quanto misura il perimetro della figura?\r\n"
        "Info2=50|398|700|Non dimenticare il bordo dentro la U.\r\n"
        "Solve=50|450|75|38\r\n");
    QTest::newRow("a square's area, level 2") << 1 << 2 << quint32(7U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=2,5,1,6\r\n"
        "2=2,11,1,2\r\n"
        "3=3,5,1,2\r\n"
        "4=3,7,1,6\r\n"
        "5=4,5,1,6\r\n"
        "6=4,11,1,2\r\n"
        "7=5,5,1,2\r\n"
        "8=5,7,1,6\r\n"
        "9=6,5,1,6\r\n"
        "10=6,11,1,2\r\n"
        "11=7,5,1,2\r\n"
        "12=7,7,1,6\r\n"
        "13=8,5,1,6\r\n"
        "14=8,11,1,2\r\n"
        "15=9,5,1,2\r\n"
        "16=9,7,1,6\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Quanti quadretti copre questo quadrato?\r\n"
        "Info2=50|398|700|Prova a moltiplicare il lato per s\xe9" " stesso.\r\n"
        "Solve=50|450|75|64\r\n");
    QTest::newRow("a rectangle's area, level 3") << 2 << 3 << quint32(123456789U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=2,2,1,6\r\n"
        "2=2,8,1,2\r\n"
        "3=3,2,1,2\r\n"
        "4=3,4,1,6\r\n"
        "5=4,2,1,6\r\n"
        "6=4,8,1,2\r\n"
        "7=5,2,1,2\r\n"
        "8=5,4,1,6\r\n"
        "9=6,2,1,6\r\n"
        "10=6,8,1,2\r\n"
        "11=7,2,1,2\r\n"
        "12=7,4,1,6\r\n"
        "13=8,2,1,6\r\n"
        "14=8,8,1,2\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Quanti quadretti formano questo rettangolo?\r\n"
        "Solve=50|450|75|56\r\n");
    QTest::newRow("a shape's name, level 1") << 3 << 1 << quint32(5U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=4,4,1,4\r\n"
        "2=5,4,1,4\r\n"
        "3=6,4,1,4\r\n"
        "4=7,4,1,4\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Come si chiama questa figura?\r\n"
        "Solve=50|450|150|QUADRATO\r\n");
    QTest::newRow("a letter, level 2") << 3 << 2 << quint32(99U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=2,6,1,5\r\n"
        "2=6,6,1,5\r\n"
        "3=3,8,3,1\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Quale lettera formano i bastelli?\r\n"
        "Info2=50|398|700|Scrivi la lettera nel riquadro.\r\n"
        "Solve=50|450|75|H\r\n");
    QTest::newRow("sides, level 3, the largest seed") << 3 << 3 << quint32(4294967295U) << QByteArray(
        "[BASTELLI]\r\n"
        "1=3,3,1,8\r\n"
        "2=11,3,1,8\r\n"
        "3=4,10,7,1\r\n"
        "[CONSEGNA]\r\n"
        "Info1=50|373|700|Quanti lati ha questa figura?\r\n"
        "Info2=50|398|700|Scrivi il numero.\r\n"
        "Solve=50|450|75|8\r\n");
}

// Every PC and every later build that keeps the version number gives these very tasks.
void TestTaskGenerator::version_one_gives_these_tasks()
{
    QFETCH(int, tipo);
    QFETCH(int, livello);
    QFETCH(quint32, seme);
    QFETCH(QByteArray, file);
    QCOMPARE(GENERATORE_VERSIONE, 1);
    const CompitoGenerato g = *Genera_Compito(tipo, livello, seme);
    QCOMPARE(Componi_Compito(Figura_In_Editor(g.compito), {LARGHEZZA_FOGLIO, 540}, ALTEZZA_LETTERA_INIZIALI).value_or("<none>"),
             file);
}

void TestTaskGenerator::no_task_beyond_the_types_and_levels()
{
    for (const auto& [tipo, livello] : {std::pair{-1, 1}, {NUMERO_TIPI, 1}, {0, 0}, {0, LIVELLI + 1}})
        QVERIFY(!Genera_Compito(tipo, livello, 0));
    QVERIFY(Genera_Compito(NUMERO_TIPI - 1, LIVELLI, SEME_MASSIMO));
}

BASTELLI_TEST(TestTaskGenerator)
#include "test_task_generator.moc"
