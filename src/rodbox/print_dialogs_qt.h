#pragma once

#include "rodbox/print_dialogs.h"

#include <QPointer>
#include <QWidget>

// Message boxes and the save dialog, over `genitore`.
class DialoghiStampaQt : public DialoghiStampa
{
public:
    explicit DialoghiStampaQt(QWidget* genitore) : m_genitore(genitore) {}

    Risposta Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti) override;
    QString Percorso_Pdf(const QString& proposto) override;

private:
    QPointer<QWidget> m_genitore;
};

// The program speaks Italian also where Qt's own translations are missing.
inline const QString PULSANTE_SI = QStringLiteral("&Sì");
inline const QString PULSANTE_NO = QStringLiteral("&No");
inline const QString PULSANTE_SALVA_PDF = QStringLiteral("Salva PDF...");
