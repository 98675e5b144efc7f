#pragma once

#include "core/messages.h"

// The questions a print run asks the user: the message boxes, and where to save a PDF.
class DialoghiStampa : public virtual Messaggi
{
public:
    // Where to save a PDF, starting from `proposto`; empty when the user gives up.
    virtual QString Percorso_Pdf(const QString& proposto) = 0;
};
