// Every text of the generated tasks, in one place and marked for translation.
#include "tasks/generator_texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
using S = Soggetto;
using D = Domanda;

// One row of the task table: the kind of question, the figures it fits and the sentences a task of
// that kind may use. Consegne joins the rows that match a question and a figure.
struct GruppoConsegne
{
    Domanda domanda;
    // An empty list makes the row fit every figure, as the test in Consegne treats it. This is why
    // the counting rows at the end apply to any figure the levels ask about.
    std::vector<Soggetto> soggetti;
    // Each pair is a first line and a second one. Their order here is the order in which Consegne
    // hands them back.
    std::vector<Consegna> consegne;
};

// The shared second lines below are written once and reused by several rows. Each one is marked
// with the same "Generatore" context as every text of the table.
const char* const CONTORNO = QT_TRANSLATE_NOOP("Generatore", "Scrivi quanti lati di quadretto misura il contorno.");
const char* const TUTTO_INTORNO = QT_TRANSLATE_NOOP("Generatore", "Conta i lati dei quadretti tutto intorno.");
const char* const NEL_RIQUADRO = QT_TRANSLATE_NOOP("Generatore", "Scrivi il numero nel riquadro.");
// This marks a task with no second line. It is not wrapped in QT_TRANSLATE_NOOP, so it is never
// offered for translation.
const char* const NESSUNA = "";

// A frame's task says what it counts: the outer perimeter, or the squares inside its outer edge,
// the border's own included.
const std::vector<GruppoConsegne> GRUPPI{
    {D::Perimetro, {S::Rettangolo, S::RettangoloMisto},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro di questo rettangolo?"), CONTORNO},
      {QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro di questo rettangolo?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Qual è il perimetro del rettangolo?"), TUTTO_INTORNO}}},
    {D::Perimetro, {S::Quadrato, S::QuadratoMisto},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro del quadrato?"), CONTORNO},
      {QT_TRANSLATE_NOOP("Generatore", "Qual è il perimetro di questo quadrato?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro del quadrato?"), TUTTO_INTORNO}}},
    {D::Perimetro, {S::Bastello},
     {{QT_TRANSLATE_NOOP("Generatore", "Ecco un solo bastello: quanto misura il suo perimetro?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro di questo bastello?"), QT_TRANSLATE_NOOP("Generatore", "Conta anche i lati corti.")}}},
    {D::Perimetro, {S::CorniceRettangolo, S::CorniceQuadrato},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro esterno della cornice?"), QT_TRANSLATE_NOOP("Generatore", "Conta solo il bordo di fuori.")},
      {QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro esterno della cornice?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Qual è il perimetro esterno di questa cornice?"), QT_TRANSLATE_NOOP("Generatore", "Il bordo di dentro non conta.")}}},
    {D::Perimetro, {S::L},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro di questa L?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro della figura?"), QT_TRANSLATE_NOOP("Generatore", "Attenzione agli angoli della L!")}}},
    {D::Perimetro, {S::T},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro di questa T?"), CONTORNO},
      {QT_TRANSLATE_NOOP("Generatore", "Qual è il perimetro della figura a forma di T?"), NESSUNA}}},
    {D::Perimetro, {S::U},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro della figura?"), QT_TRANSLATE_NOOP("Generatore", "Non dimenticare il bordo dentro la U.")},
      {QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro di questa U?"), QT_TRANSLATE_NOOP("Generatore", "Segui il bordo anche dentro la U.")}}},
    {D::Perimetro, {S::Croce},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro della croce?"), CONTORNO},
      {QT_TRANSLATE_NOOP("Generatore", "Qual è il perimetro di questa croce?"), NESSUNA}}},
    {D::Perimetro, {S::Scala},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanto misura il perimetro della scala?"), QT_TRANSLATE_NOOP("Generatore", "Segui il bordo gradino per gradino.")},
      {QT_TRANSLATE_NOOP("Generatore", "Qual è il perimetro di questa scala?"), NESSUNA}}},

    {D::Area, {S::Quadrato, S::QuadratoMisto},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre il quadrato?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti formano questo quadrato?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre il quadrato?"), NEL_RIQUADRO},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre questo quadrato?"), QT_TRANSLATE_NOOP("Generatore", "Prova a moltiplicare il lato per sé stesso.")}}},
    {D::Area, {S::QuadratoMisto},
     {{QT_TRANSLATE_NOOP("Generatore", "Il quadrato è fatto di bastelli diversi."), QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre?")}}},
    {D::Area, {S::CorniceQuadrato},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti ci sono nel quadrato?"), QT_TRANSLATE_NOOP("Generatore", "Conta anche i quadretti dentro la cornice.")},
      {QT_TRANSLATE_NOOP("Generatore", "Il quadrato ha il bordo di bastelli."), QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti ci sono dentro, bordo compreso?")},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti ci sono nel quadrato, bordo compreso?"), NESSUNA}}},
    {D::Area, {S::Rettangolo, S::RettangoloMisto},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre il rettangolo?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti formano questo rettangolo?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre il rettangolo?"), NEL_RIQUADRO}}},
    {D::Area, {S::RettangoloMisto},
     {{QT_TRANSLATE_NOOP("Generatore", "Questo rettangolo è fatto di bastelli diversi."), QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti copre?")}}},
    {D::Area, {S::CorniceRettangolo},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti ci sono nel rettangolo?"), QT_TRANSLATE_NOOP("Generatore", "Conta anche i quadretti dentro la cornice.")},
      {QT_TRANSLATE_NOOP("Generatore", "Il rettangolo ha il bordo di bastelli."), QT_TRANSLATE_NOOP("Generatore", "Quanti quadretti ci sono dentro, bordo compreso?")}}},

    // The name is the answer: the sentence never says it.
    {D::Nome, {S::Rettangolo, S::Quadrato, S::RettangoloMisto, S::QuadratoMisto, S::CorniceRettangolo, S::CorniceQuadrato},
     {{QT_TRANSLATE_NOOP("Generatore", "Come si chiama questa figura?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Come si chiama questa figura?"), QT_TRANSLATE_NOOP("Generatore", "Scrivi il suo nome nel riquadro.")},
      {QT_TRANSLATE_NOOP("Generatore", "Che figura formano i bastelli?"), QT_TRANSLATE_NOOP("Generatore", "Guarda bene i suoi lati.")}}},
    {D::Nome, {S::L, S::T, S::U, S::E, S::F, S::H},
     {{QT_TRANSLATE_NOOP("Generatore", "Quale lettera formano i bastelli?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quale lettera formano i bastelli?"), QT_TRANSLATE_NOOP("Generatore", "Scrivi la lettera nel riquadro.")},
      {QT_TRANSLATE_NOOP("Generatore", "Che lettera vedi sul foglio?"), NESSUNA}}},
    {D::Nome, {S::Croce},
     {{QT_TRANSLATE_NOOP("Generatore", "Che figura formano i bastelli?"), QT_TRANSLATE_NOOP("Generatore", "Si trova anche sulle ambulanze.")},
      {QT_TRANSLATE_NOOP("Generatore", "Come si chiama questa figura?"), QT_TRANSLATE_NOOP("Generatore", "Somiglia al segno del più.")}}},
    {D::Nome, {S::Scala},
     {{QT_TRANSLATE_NOOP("Generatore", "A che cosa somiglia questa figura?"), QT_TRANSLATE_NOOP("Generatore", "Serve per salire e scendere.")},
      {QT_TRANSLATE_NOOP("Generatore", "Che cosa formano i bastelli?"), QT_TRANSLATE_NOOP("Generatore", "Ha tanti gradini.")}}},

    // Counting: any figure the levels ask it of.
    {D::Lati, {},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti lati ha questa figura?"), QT_TRANSLATE_NOOP("Generatore", "Scrivi il numero.")},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti lati ha il contorno della figura?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Conta i lati della figura: quanti sono?"), QT_TRANSLATE_NOOP("Generatore", "Ogni tratto dritto del bordo è un lato.")}}},
    {D::Angoli, {},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti angoli ha la figura?"), QT_TRANSLATE_NOOP("Generatore", "Contali tutti, anche quelli rientranti.")},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti angoli ha questa figura?"), QT_TRANSLATE_NOOP("Generatore", "Conta anche gli angoli che vanno verso l'interno.")}}},
    {D::Bastelli, {},
     {{QT_TRANSLATE_NOOP("Generatore", "Quanti bastelli vedi sul foglio?"), NESSUNA},
      {QT_TRANSLATE_NOOP("Generatore", "Quanti bastelli formano la figura?"), QT_TRANSLATE_NOOP("Generatore", "Contali uno per uno.")},
      {QT_TRANSLATE_NOOP("Generatore", "Di quanti bastelli è fatta la figura?"), NESSUNA}}},
};

// Pairs a figure with the answer that names it. The answer stays as the program's Italian until
// Testo_Generatore translates it.
struct Nome
{
    Soggetto soggetto;
    const char* nome;
};

// Several figures share one answer: Bastello, Rettangolo, RettangoloMisto and CorniceRettangolo
// all give "RETTANGOLO". The answer names the shape the child sees, not the way it was built. All
// fifteen Soggetto values appear here once each.
const Nome NOMI[] = {
    {S::Bastello, QT_TRANSLATE_NOOP("Generatore", "RETTANGOLO")},
    {S::Rettangolo, QT_TRANSLATE_NOOP("Generatore", "RETTANGOLO")},
    {S::Quadrato, QT_TRANSLATE_NOOP("Generatore", "QUADRATO")},
    {S::RettangoloMisto, QT_TRANSLATE_NOOP("Generatore", "RETTANGOLO")},
    {S::QuadratoMisto, QT_TRANSLATE_NOOP("Generatore", "QUADRATO")},
    {S::CorniceRettangolo, QT_TRANSLATE_NOOP("Generatore", "RETTANGOLO")},
    {S::CorniceQuadrato, QT_TRANSLATE_NOOP("Generatore", "QUADRATO")},
    {S::L, QT_TRANSLATE_NOOP("Generatore", "L")},
    {S::T, QT_TRANSLATE_NOOP("Generatore", "T")},
    {S::U, QT_TRANSLATE_NOOP("Generatore", "U")},
    {S::E, QT_TRANSLATE_NOOP("Generatore", "E")},
    {S::F, QT_TRANSLATE_NOOP("Generatore", "F")},
    {S::H, QT_TRANSLATE_NOOP("Generatore", "H")},
    {S::Croce, QT_TRANSLATE_NOOP("Generatore", "CROCE")},
    {S::Scala, QT_TRANSLATE_NOOP("Generatore", "SCALA")},
};

} // namespace

// The table is built once, on the first call, in a static local. From then on each call is only an
// index lookup, and the returned reference stays valid for the life of the program. The table
// holds one entry for each pair from domanda 0 through Bastelli and soggetto 0 through Scala, so
// both arguments must lie in those ranges.
const std::vector<Consegna>& Consegne(Domanda domanda, Soggetto soggetto)
{
    // The texts of every group that names the figure, in the order of the table.
    static const auto tutte = [] {
        // This is a flat table with one vector of texts per (domanda, soggetto) pair. Pairs that
        // no row names keep an empty vector.
        std::vector<std::vector<Consegna>> t;
        // The question is the outer loop and the figure the inner one. This order matches the
        // index formula of the return below; swapping the loops would hand back another pair's
        // texts.
        for (int d = 0; d <= int(D::Bastelli); ++d)
            for (int s = 0; s <= int(S::Scala); ++s) {
                // The texts of every matching row are gathered here, in the order of GRUPPI. For
                // example, an Area task on QuadratoMisto gets the four texts of the
                // Quadrato/QuadratoMisto row, then the one text of the QuadratoMisto row: five in
                // all.
                std::vector<Consegna> c;
                // Every row is tested against every pair. A row with an empty figure list adds its
                // texts to all fifteen figures of its question.
                for (const GruppoConsegne& g : GRUPPI)
                    if (int(g.domanda) == d
                        && (g.soggetti.empty()
                            || std::find(g.soggetti.begin(), g.soggetti.end(), Soggetto(s)) != g.soggetti.end()))
                        c.insert(c.end(), g.consegne.begin(), g.consegne.end());
                // One entry is pushed per pair, even an empty one. This keeps each position equal
                // to domanda times the figure count plus soggetto.
                t.push_back(std::move(c));
            }
        return t;
    }();
    // There are fifteen figures, Bastello at 0 through Scala at 14, so a row of the table is
    // fifteen entries long. As a worked case, domanda 1 with Quadrato (2) reads entry 1 × 15 + 2 =
    // 17.
    return tutte[size_t(int(domanda) * (int(S::Scala) + 1) + int(soggetto))];
}

// This is a linear scan of NOMI that returns the first entry for the figure. The text it returns
// is still untranslated; passing it through Testo_Generatore gives the form the child reads.
const char* Nome_Soggetto(Soggetto soggetto)
{
    for (const Nome& n : NOMI)
        if (n.soggetto == soggetto)
            return n.nome;
    // Since each Soggetto value has an entry in NOMI, this is reached only for a value outside the
    // enumeration.
    return "";
}

// The lookup uses CONTESTO_GENERATORE, which must equal the "Generatore" context used in the
// QT_TRANSLATE_NOOP marks. If the two differ, no text is found and the Italian comes back
// unchanged.
QString Testo_Generatore(const char* testo)
{
    return QCoreApplication::translate(CONTESTO_GENERATORE, testo);
}
