#include "tasks/generator_figures.h"

#include "core/rod_catalogue.h"
#include "tasks/task_types.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <tuple>

namespace {

// Lays a figure's rods strip by strip; a strip that no rod can be, or no two rods, spoils it.
class Costruzione
{
public:
    // A row of n squares from (x, y): one rod, or two cut `taglio` squares from the left (from
    // the right when `rovescia`, so the joins of a wall of rows do not line up).
    void riga(int x, int y, int n, int taglio = 0, bool rovescia = false)
    {
        if (taglio <= 0) {
            metti({x, y, n, 1}, n);
            return;
        }
        const int primo = rovescia ? n - taglio : taglio;
        metti({x, y, primo, 1}, primo);
        metti({x + primo, y, n - primo, 1}, n - primo);
        m_misto = true;
    }
    void colonna(int x, int y, int n) { metti({x, y, 1, n}, n); }
    // Measures the form cannot be drawn with.
    void rifiuta() { m_valida = false; }
    // A stroke `t` squares wide, of rows or of columns.
    void righe(int x, int y, int n, int t)
    {
        for (int i = 0; i < t; ++i)
            riga(x, y + i, n);
    }
    void colonne(int x, int y, int n, int t)
    {
        for (int i = 0; i < t; ++i)
            colonna(x + i, y, n);
    }

    bool valida() const { return m_valida && !m_bastelli.empty(); }
    bool misto() const { return m_misto; }
    const std::vector<RecordBastello>& bastelli() const { return m_bastelli; }

    // The same figure stood up: rows become columns.
    void trasponi()
    {
        for (RecordBastello& r : m_bastelli)
            r = {r.T, r.L, r.H, r.W};
    }

private:
    void metti(const RecordBastello& r, int lunghezza)
    {
        if (lunghezza < 1 || lunghezza > LUNGHEZZA_MAX)
            m_valida = false;
        else
            m_bastelli.push_back(r);
    }

    std::vector<RecordBastello> m_bastelli;
    bool m_valida = true;
    bool m_misto = false;
};

// The places a strip of n squares is cut at, when it is: each giving two rods of 10 or less.
std::vector<int> tagli(int n, bool tagliata)
{
    if (!tagliata)
        return {0};
    std::vector<int> t;
    for (int p = std::max(1, n - LUNGHEZZA_MAX); p <= std::min(LUNGHEZZA_MAX, n - 1); ++p)
        t.push_back(p);
    return t;
}

bool lati_ammessi(LatiScatola lati, int a, int b)
{
    return lati == LatiScatola::Qualsiasi || (lati == LatiScatola::Uguali) == (a == b);
}

Costruzione rettangolo(int a, int b, int taglio)
{
    Costruzione c;
    for (int j = 0; j < b; ++j)
        c.riga(0, j, a, taglio, j % 2 == 1);
    return c;
}

// `lunghi_interi`: the long sides run the whole length, the short ones between them; else the
// other way round. `taglio` cuts the top and the bottom side.
Costruzione cornice(int a, int b, bool lunghi_interi, int taglio)
{
    Costruzione c;
    if (lunghi_interi) {
        c.riga(0, 0, a, taglio);
        c.riga(0, b - 1, a, taglio, true);
        c.colonna(0, 1, b - 2);
        c.colonna(a - 1, 1, b - 2);
    } else {
        c.colonna(0, 0, b);
        c.colonna(a - 1, 0, b);
        c.riga(1, 0, a - 2, taglio);
        c.riga(1, b - 1, a - 2, taglio, true);
    }
    return c;
}

// The upright forms in a box w by h with strokes t wide. `variante` moves the joins: which
// stroke runs through (L, T, U, cross), or which way the steps climb.
Costruzione forma(Forma f, int w, int h, int t, int variante)
{
    Costruzione c;
    const auto rifiuta = [&c] {
        c.rifiuta();
        return c;
    };
    switch (f) {
    case Forma::L:
        if (w - t < 1 || h - t < 1)
            return rifiuta();
        c.colonne(0, 0, variante == 0 ? h : h - t, t);
        c.righe(variante == 0 ? t : 0, h - t, variante == 0 ? w - t : w, t);
        break;
    case Forma::T: {
        const int x = (w - t) / 2;
        if ((w - t) % 2 != 0 || x < 1 || h - t < 1)
            return rifiuta();
        if (variante == 0) {
            c.righe(0, 0, w, t);
            c.colonne(x, t, h - t, t);
        } else {
            c.colonne(x, 0, h, t);
            c.righe(0, 0, x, t);
            c.righe(x + t, 0, x, t);
        }
        break;
    }
    case Forma::U:
        if (w - 2 * t < 1 || h - t < 1)
            return rifiuta();
        c.colonne(0, 0, variante == 0 ? h : h - t, t);
        c.colonne(w - t, 0, variante == 0 ? h : h - t, t);
        c.righe(variante == 0 ? t : 0, h - t, variante == 0 ? w - 2 * t : w, t);
        break;
    case Forma::E:
    case Forma::F:
        // Arms with a gap between them, the middle one shorter and in the middle.
        if ((h - t) % 2 != 0 || h < 5 * t || w - t < 2)
            return rifiuta();
        c.colonne(0, 0, h, t);
        c.righe(t, 0, w - t, t);
        c.righe(t, (h - t) / 2, w - t - 1, t);
        if (f == Forma::E)
            c.righe(t, h - t, w - t, t);
        break;
    case Forma::H:
        if ((h - t) % 2 != 0 || h < 3 * t || w - 2 * t < 1)
            return rifiuta();
        c.colonne(0, 0, h, t);
        c.colonne(w - t, 0, h, t);
        c.righe(t, (h - t) / 2, w - 2 * t, t);
        break;
    case Forma::Croce: {
        const int braccio = (w - t) / 2;
        if (w != h || (w - t) % 2 != 0 || braccio < 1)
            return rifiuta();
        if (variante == 0) {
            c.righe(0, braccio, w, t);
            c.colonne(braccio, 0, braccio, t);
            c.colonne(braccio, braccio + t, braccio, t);
        } else {
            c.colonne(braccio, 0, w, t);
            c.righe(0, braccio, braccio, t);
            c.righe(braccio + t, braccio, braccio, t);
        }
        break;
    }
    case Forma::Scala:
        // h steps of t squares each, one row high; the last step is as wide as the box.
        if (w != h * t)
            return rifiuta();
        for (int j = 0; j < h; ++j) {
            const int n = t * (j + 1);
            c.riga(variante == 0 ? 0 : w - n, j, n);
        }
        break;
    case Forma::Rettangolo:
    case Forma::Cornice:
        return rifiuta();
    }
    return c;
}

int varianti(Forma f)
{
    switch (f) {
    case Forma::L:
    case Forma::T:
    case Forma::U:
    case Forma::Croce:
    case Forma::Scala:
        return 2;
    default:
        return 1;
    }
}

using Aggiungi = std::function<void(const Costruzione&, int larghezza, int altezza)>;

// Lying, then standing.
void in_due_pose(Costruzione c, int a, int b, const Aggiungi& aggiungi)
{
    aggiungi(c, a, b);
    c.trasponi();
    aggiungi(c, b, a);
}

void figure_famiglia(const Famiglia& fam, const Aggiungi& aggiungi)
{
    const Intervallo& L = fam.larghezza;
    const Intervallo& A = fam.altezza;
    switch (fam.forma) {
    case Forma::Rettangolo:
        for (int a = L.minimo; a <= L.massimo; ++a)
            for (int b = A.minimo; b <= std::min(a, A.massimo); ++b)
                if (lati_ammessi(fam.lati, a, b) && (!fam.tagliata || b >= 2))
                    for (const int taglio : tagli(a, fam.tagliata))
                        in_due_pose(rettangolo(a, b, taglio), a, b, aggiungi);
        break;
    case Forma::Cornice:
        for (int a = std::max(3, L.minimo); a <= L.massimo; ++a)
            for (int b = std::max(3, A.minimo); b <= std::min(a, A.massimo); ++b)
                if (lati_ammessi(fam.lati, a, b))
                    for (const bool lunghi_interi : {true, false})
                        for (const int taglio : tagli(lunghi_interi ? a : a - 2, fam.tagliata))
                            in_due_pose(cornice(a, b, lunghi_interi, taglio), a, b, aggiungi);
        break;
    default:
        for (int w = L.minimo; w <= L.massimo; ++w)
            for (int h = A.minimo; h <= A.massimo; ++h)
                for (int t = fam.spessore.minimo; t <= fam.spessore.massimo; ++t)
                    for (int v = 0; v < varianti(fam.forma); ++v)
                        aggiungi(forma(fam.forma, w, h, t, v), w, h);
        break;
    }
}

// Rods drawn in the colour of every rod's outline (black: the rods of 7) show no edge between
// them: two such rods touching along a side would read as one shape.
bool si_distinguono(const std::vector<RecordBastello>& bastelli)
{
    static const TabellaColori colori = Crea_Colori_Bastelli();
    const auto scuro = [](const RecordBastello& r) { return colori[size_t(r.lunghezza() - 1)] == QColor(Qt::black); };
    const auto lungo = [](int a0, int a1, int b0, int b1) { return std::min(a1, b1) > std::max(a0, b0); };
    for (size_t i = 0; i < bastelli.size(); ++i)
        for (size_t j = i + 1; j < bastelli.size(); ++j) {
            const RecordBastello& a = bastelli[i];
            const RecordBastello& b = bastelli[j];
            if (!scuro(a) || !scuro(b))
                continue;
            const bool accanto = (a.L + a.W == b.L || b.L + b.W == a.L) && lungo(a.T, a.T + a.H, b.T, b.T + b.H);
            const bool sopra = (a.T + a.H == b.T || b.T + b.H == a.T) && lungo(a.L, a.L + a.W, b.L, b.L + b.W);
            if (accanto || sopra)
                return false;
        }
    return true;
}

bool prima(const RecordBastello& a, const RecordBastello& b)
{
    return std::tie(a.L, a.T, a.W, a.H) < std::tie(b.L, b.T, b.W, b.H);
}

std::vector<FiguraCatalogo> costruisci_livello(int tipo, int livello)
{
    std::vector<FiguraCatalogo> figure;
    std::set<std::vector<RecordBastello>, bool (*)(const std::vector<RecordBastello>&, const std::vector<RecordBastello>&)>
        viste([](const std::vector<RecordBastello>& a, const std::vector<RecordBastello>& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), prima);
        });
    const std::vector<Famiglia>& famiglie = Famiglie_Livello(tipo, livello);
    for (size_t i = 0; i < famiglie.size(); ++i)
        figure_famiglia(famiglie[i], [&](const Costruzione& c, int larghezza, int altezza) {
            if (!c.valida() || !si_distinguono(c.bastelli()) || larghezza > COLONNE_FIGURA || altezza > RIGHE_FIGURA)
                return;
            std::vector<RecordBastello> chiave = c.bastelli();
            std::sort(chiave.begin(), chiave.end(), prima);
            if (viste.insert(std::move(chiave)).second)
                figure.push_back({famiglie[i].forma, int(i), larghezza, altezza, c.misto(), c.bastelli()});
        });
    return figure;
}

} // namespace

const std::vector<FiguraCatalogo>& Figure_Livello(int tipo, int livello)
{
    static const std::array<std::vector<FiguraCatalogo>, NUMERO_TIPI * LIVELLI> tutte = [] {
        std::array<std::vector<FiguraCatalogo>, NUMERO_TIPI * LIVELLI> a;
        for (int t = 0; t < NUMERO_TIPI; ++t)
            for (int l = 1; l <= LIVELLI; ++l)
                a[size_t(t * LIVELLI + l - 1)] = costruisci_livello(t, l);
        return a;
    }();
    static const std::vector<FiguraCatalogo> nessuna;
    if (tipo < 0 || tipo >= NUMERO_TIPI || livello < 1 || livello > LIVELLI)
        return nessuna;
    return tutte[size_t(tipo * LIVELLI + livello - 1)];
}
