#include "tasks/text_line_rules.h"

#include "tasks/ini_file.h"
#include "tasks/windows1252.h"

#include <QList>
#include <algorithm>

bool Carattere_Ammesso(char32_t carattere)
{
    const bool controllo = carattere < 0x20 || (carattere >= 0x7F && carattere <= 0x9F);
    // The record's own separator: a reader keeps only what comes before a second one in the text.
    const bool separatore = carattere == U'|';
    return !controllo && !separatore && Memorizzabile_Windows1252(carattere);
}

int Lunghezza_Massima_Testo(const RecordLinea& record, Codifica codifica)
{
    RecordLinea vuoto = record;
    vuoto.testo.clear();
    return std::max(0, int(VALORE_MAX - Byte_Del_Testo(Testo_Record(vuoto), codifica)));
}

int Lunghezza_Massima_Sul_Foglio(QSize foglio, Codifica codifica)
{
    const int lungo = std::max(foglio.width(), foglio.height()) + LATO;
    return Lunghezza_Massima_Testo(RecordLinea{-lungo, -lungo, -lungo, {}}, codifica);
}
