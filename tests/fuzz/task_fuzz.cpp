// A task file's bytes to what the sheet shows, for the child and in the editor, then saved by the
// editor and read again: the rods on the sheet come back as they were, the texts and the answer
// too, and a second save changes nothing more.
#include "tasks/ini_file.h"
#include "tasks/task_file.h"

#include <QByteArray>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {
// The sheet's letter "A" in the sheet's font; any height above half a line keeps a saved line in
// its place from the second save on.
constexpr int ALTEZZA_LETTERA = 22;
// Large enough for every rod a file may hold.
const QSize FOGLIO(2 * PIXEL_MAX, 2 * PIXEL_MAX);

void fallisci(const char* perche)
{
    std::fprintf(stderr, "task_fuzz: %s\n", perche);
    std::abort();
}

void controlla_vista(const Compito& c)
{
    if (!c.e_compito && (!c.bastelli.empty() || !c.linee.empty() || c.soluzione))
        fallisci("a file that is no task shows something");
    if (c.bastelli.size() > size_t(BASTELLI_MAX) || c.linee.size() > size_t(LINEE_MAX))
        fallisci("more records than a sheet takes");
    for (const RecordBastello& r : c.bastelli) {
        if (std::min(r.W, r.H) != 1 || r.lunghezza() < 1 || r.lunghezza() > LUNGHEZZA_MAX)
            fallisci("a rod of no rod's size");
        if (r.pixel().isEmpty())
            fallisci("a rod with no area");
    }
    // What the child's sheet draws: the places are computed with no overflow (the sanitizer's
    // watch) and the answer's frame is never inside out.
    for (const RecordLinea& l : c.linee)
        (void)Inizio_Testo(l, ALTEZZA_LETTERA);
    if (c.soluzione) {
        const Rettangolo cornice = Cornice_Risposta(*c.soluzione);
        (void)Posto_Casella_Risposta(*c.soluzione);
        if (cornice.bottom - cornice.top != LATO)
            fallisci("an answer frame of the wrong height");
    }
    if (c.Soluzione_Attesa() != c.Soluzione_Attesa().trimmed())
        fallisci("an expected answer with blanks at its ends");
}

// Saved by the editor in the format the file was read in, as a save over it writes it.
std::optional<QByteArray> salva(const Compito& c, FormatoTesto formato)
{
    return Componi_Compito(Figura_In_Editor(c), FOGLIO, ALTEZZA_LETTERA, formato);
}

QString senza_vuoti_in_fondo(QString t)
{
    while (!t.isEmpty() && (t.back() == QLatin1Char(' ') || t.back() == QLatin1Char('\t')))
        t.chop(1);
    return t;
}

// The record fits in what a read gives back (bytes of the code it is written in), so its text
// cannot come back shorter.
bool intero(const RecordLinea& r, Codifica codifica)
{
    return Byte_Del_Testo(Testo_Record(r), codifica) <= VALORE_MAX;
}

// The writer's rounding drops the remainder of a negative position, so a line whose top lies
// above the main window (off every screen) moves down at each save until it reaches the edge.
bool sotto_il_bordo(const QRect& posto)
{
    return posto.top() + CIMA_FOGLIO >= 0;
}

bool stabile(const Compito& c, Codifica codifica)
{
    for (const RecordLinea& l : c.linee)
        if (!intero(l, codifica) || !sotto_il_bordo(Posto_Linea(l)))
            return false;
    return !c.soluzione || (intero(*c.soluzione, codifica) && sotto_il_bordo(Posto_Soluzione(*c.soluzione)));
}

// A read trims a value before it cuts it to VALORE_MAX, so a text cut just after a blank ends in
// one; the next read trims it away. Blanks at the end are not seen on the sheet.
RecordLinea come_riscritta(RecordLinea r)
{
    r.testo = senza_vuoti_in_fondo(r.testo);
    return r;
}

std::optional<RecordLinea> come_riscritta(const std::optional<RecordLinea>& r)
{
    return r ? std::optional(come_riscritta(*r)) : std::nullopt;
}

std::vector<RecordLinea> come_riscritte(std::vector<RecordLinea> linee)
{
    for (RecordLinea& l : linee)
        l = come_riscritta(l);
    return linee;
}

// Whether the text must come back whole is a matter of the record as it was written, the text
// expected at the place saved: one cut to exactly what a read gives back looks whole once read.
void controlla_testo(const RecordLinea& salvato, const QString& atteso, Codifica codifica)
{
    RecordLinea scritto = salvato;
    scritto.testo = atteso;
    if (intero(scritto, codifica) ? salvato.testo != atteso : !atteso.startsWith(salvato.testo))
        fallisci("a text changed on its way through the editor");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char*>(data), qsizetype(size));
    const Compito letto = Leggi_Compito_Da_Byte(byte);
    controlla_vista(letto);
    if (!letto.e_compito)
        return 0;

    // Rods off the sheet (above or left of it) are not saved.
    std::vector<RecordBastello> sul_foglio;
    for (const RecordBastello& r : letto.bastelli)
        if (r.L >= 0 && r.T >= 0)
            sul_foglio.push_back(r);
    const FormatoTesto formato = Rileva_Formato(byte);
    const std::optional<QByteArray> salvato = salva(letto, formato);
    if (sul_foglio.empty() != !salvato)
        fallisci("a task with rods on the sheet was not saved, or one without was");
    if (!salvato)
        return 0;
    // Windows-1252 text that would read as UTF-8 is written as UTF-8; any other keeps its code.
    const Codifica scritta = Rileva_Formato(*salvato).codifica;
    if (scritta != formato.codifica && formato.codifica != Codifica::WINDOWS_1252 && formato.codifica != Codifica::UTF8)
        fallisci("a task was written in another code than it was read in");
    const Compito riletto = Leggi_Compito_Da_Byte(*salvato);
    controlla_vista(riletto);
    if (riletto.bastelli != sul_foglio)
        fallisci("the rods changed on their way through the editor");

    std::vector<RecordLinea> piene;
    for (const RecordLinea& l : letto.linee)
        if (!l.testo.trimmed().isEmpty())
            piene.push_back(l);
    if (riletto.linee.size() != piene.size())
        fallisci("text lines were lost or gained");
    for (size_t i = 0; i < piene.size(); ++i)
        controlla_testo(riletto.linee[i], senza_vuoti_in_fondo(piene[i].testo), scritta);

    if (letto.Soluzione_Attesa().isEmpty() != !riletto.soluzione)
        fallisci("the answer box came or went");
    if (riletto.soluzione)
        controlla_testo(*riletto.soluzione, letto.Soluzione_Attesa(), scritta);

    // Saved once by the editor, the task stays as it is however often it is saved again.
    const std::optional<QByteArray> ancora = salva(riletto, Rileva_Formato(*salvato));
    if (!ancora)
        fallisci("a saved task could not be saved again");
    if (*ancora == *salvato)
        return 0;
    const Compito terzo = Leggi_Compito_Da_Byte(*ancora);
    if (stabile(riletto, scritta)
        && (terzo.bastelli != riletto.bastelli || terzo.linee != come_riscritte(riletto.linee)
            || terzo.soluzione != come_riscritta(riletto.soluzione)))
        fallisci("a second save moved something");
    return 0;
}
