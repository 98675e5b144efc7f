#include "tasks/task_generator.h"

#include "tasks/figure_measure.h"
#include "tasks/generator_figures.h"
#include "tasks/generator_random.h"
#include "tasks/generator_texts.h"
#include "tasks/shape_counts.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_types.h"

#include <QRect>
#include <numeric>

namespace {
// Where the starter tasks put their text: the editor's first line, and the answer under the lines.
constexpr int X_TESTO = 50;
constexpr int CIMA_TESTO = 375;
constexpr int LARGHEZZA_TESTO = 700;
constexpr int CIMA_RISPOSTA = 425;

// Each draw of a task comes from a sequence of its own, so that one never shifts another.
enum class Flusso : quint64
{
    Ordine = 1,   // the order of a level's figures in a run of seeds
    Dettagli = 2, // the question, the place and the text of one task
};

quint64 semente(int tipo, int livello, quint64 valore, Flusso flusso)
{
    return valore ^ (quint64(tipo) << 56) ^ (quint64(livello) << 48) ^ (quint64(flusso) << 40);
}

// The place of the seed in a shuffled order of n things: every run of n seeds that starts at a
// multiple of n goes through all of them, each run in an order of its own.
quint64 posto_mescolato(quint64 seme, quint64 n, quint64 semente_ordine)
{
    std::vector<quint64> ordine(static_cast<size_t>(n));
    std::iota(ordine.begin(), ordine.end(), quint64(0));
    SplitMix64 casuale(semente_ordine ^ (seme / n));
    for (quint64 i = n - 1; i > 0; --i)
        std::swap(ordine[size_t(i)], ordine[size_t(casuale.sotto(i + 1))]);
    return ordine[size_t(seme % n)];
}

// The families take turns, so that each has its share whatever its number of figures; the
// figures of a family take turns in the same way each time it comes up.
int figura_del_seme(int tipo, int livello, quint32 seme, const std::vector<FiguraCatalogo>& figure)
{
    std::vector<std::vector<int>> per_famiglia;
    for (int i = 0; i < int(figure.size()); ++i) {
        if (i == 0 || figure[size_t(i)].famiglia != figure[size_t(i - 1)].famiglia)
            per_famiglia.emplace_back();
        per_famiglia.back().push_back(i);
    }
    const quint64 famiglie = per_famiglia.size();
    const quint64 f = posto_mescolato(seme, famiglie, semente(tipo, livello, 0, Flusso::Ordine));
    const std::vector<int>& sue = per_famiglia[size_t(f)];
    // The key of each family's order: the family's place, above the seed's bits.
    const quint64 volta = seme / famiglie;
    return sue[size_t(posto_mescolato(volta, sue.size(), semente(tipo, livello, (f + 1) << 32, Flusso::Ordine)))];
}

Soggetto soggetto(const FiguraCatalogo& f)
{
    const bool quadrato = f.larghezza == f.altezza;
    switch (f.forma) {
    case Forma::Rettangolo:
        if (f.bastelli.size() == 1)
            return Soggetto::Bastello;
        if (quadrato)
            return f.misto ? Soggetto::QuadratoMisto : Soggetto::Quadrato;
        return f.misto ? Soggetto::RettangoloMisto : Soggetto::Rettangolo;
    case Forma::Cornice:
        return quadrato ? Soggetto::CorniceQuadrato : Soggetto::CorniceRettangolo;
    case Forma::L:
        return Soggetto::L;
    case Forma::T:
        return Soggetto::T;
    case Forma::U:
        return Soggetto::U;
    case Forma::E:
        return Soggetto::E;
    case Forma::F:
        return Soggetto::F;
    case Forma::H:
        return Soggetto::H;
    case Forma::Croce:
        return Soggetto::Croce;
    case Forma::Scala:
        return Soggetto::Scala;
    }
    return Soggetto::Rettangolo;
}

QString soluzione(Domanda domanda, Soggetto s, const std::vector<RecordBastello>& bastelli)
{
    switch (domanda) {
    case Domanda::Perimetro:
        return QString::number(Misura_Figura(bastelli).perimetro);
    case Domanda::Area:
        return QString::number(Misura_Figura(bastelli).area);
    case Domanda::Nome:
        return Testo_Generatore(Nome_Soggetto(s));
    case Domanda::Lati:
    case Domanda::Angoli:
        return QString::number(Angoli_Contorno(bastelli));
    case Domanda::Bastelli:
        return QString::number(bastelli.size());
    }
    return {};
}

// The answer frame, in whole squares and never under three: room for the handle, 12 pixels a
// character of the answer (its digits and capitals are narrower) and a margin.
int larghezza_risposta(const QString& risposta)
{
    constexpr int MINIMA = 3 * LATO;
    const int voluta = LATO + 12 * int(risposta.size()) + 10;
    return std::max(MINIMA, (voluta + LATO - 1) / LATO * LATO);
}
} // namespace

std::optional<CompitoGenerato> Genera_Compito(int tipo, int livello, quint32 seme)
{
    const std::vector<FiguraCatalogo>& figure = Figure_Livello(tipo, livello);
    if (figure.empty())
        return std::nullopt;
    CompitoGenerato generato;
    generato.figura = figura_del_seme(tipo, livello, seme, figure);
    const FiguraCatalogo& figura = figure[size_t(generato.figura)];
    const Famiglia& famiglia = Famiglie_Livello(tipo, livello)[size_t(figura.famiglia)];
    generato.forma = figura.forma;

    SplitMix64 casuale(semente(tipo, livello, seme, Flusso::Dettagli));
    generato.domanda = famiglia.domande[size_t(casuale.sotto(famiglia.domande.size()))];
    const int colonna = casuale.tra(COLONNA_FIGURA, COLONNA_FIGURA + COLONNE_FIGURA - figura.larghezza);
    const int riga = casuale.tra(RIGA_FIGURA, RIGA_FIGURA + RIGHE_FIGURA - figura.altezza);
    const Soggetto s = soggetto(figura);
    const std::vector<Consegna>& consegne = Consegne(generato.domanda, s);
    if (consegne.empty())
        return std::nullopt;
    const Consegna& consegna = consegne[size_t(casuale.sotto(consegne.size()))];

    Compito& compito = generato.compito;
    compito.e_compito = true;
    for (RecordBastello r : figura.bastelli) {
        r.L += colonna;
        r.T += riga;
        compito.bastelli.push_back(r);
    }
    int cima = CIMA_TESTO;
    for (const char* testo : {consegna.prima, consegna.seconda}) {
        if (*testo == '\0')
            continue;
        compito.linee.push_back(Record_Testo(QRect(X_TESTO, cima, LARGHEZZA_TESTO, LATO), Testo_Generatore(testo),
                                             ALTEZZA_LETTERA_INIZIALI));
        cima += LATO;
    }
    const QString risposta = soluzione(generato.domanda, s, compito.bastelli);
    compito.soluzione = Record_Soluzione(QRect(X_TESTO, CIMA_RISPOSTA, larghezza_risposta(risposta), LATO), risposta);
    return generato;
}
