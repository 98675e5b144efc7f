#pragma once

#include <QList>
#include <QString>

enum class IconaMessaggio { Informazione, Avviso, Errore };
enum class Risposta { Ok, Si, No, Annulla, Salva_Pdf };

// The program's modal message boxes, titled with its name; behind an interface so tests can
// read what was shown and answer it.
class Messaggi
{
public:
    virtual ~Messaggi() = default;

    // Shows the text, line breaks kept as written, with those buttons, the first one the
    // default; closing the box answers No where there is a No, and Ok otherwise.
    virtual Risposta Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti) = 0;
};
