#pragma once

#include "core/messages_qt.h"
#include "rodbox/print_dialogs.h"

// Message boxes and the save dialog, over `genitore`.
class DialoghiStampaQt : public DialoghiStampa, public MessaggiQt
{
public:
    explicit DialoghiStampaQt(QWidget* genitore) : MessaggiQt(genitore) {}

    QString Percorso_Pdf(const QString& proposto) override;
};
