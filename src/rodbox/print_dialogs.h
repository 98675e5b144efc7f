#pragma once

#include <QList>
#include <QString>

enum class IconaMessaggio { Informazione, Avviso, Errore };
enum class Risposta { Ok, Si, No, Salva_Pdf };

// The questions a print run asks the user: modal, titled with the program's name.
class DialoghiStampa
{
public:
    virtual ~DialoghiStampa() = default;

    // Shows the text with those buttons, the first one the default; closing the box answers
    // No where there is a No, and Ok otherwise.
    virtual Risposta Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti) = 0;
    // Where to save a PDF, starting from `proposto`; empty when the user gives up.
    virtual QString Percorso_Pdf(const QString& proposto) = 0;
};
