#pragma once

#include "core/messages.h"

#include <QPointer>
#include <QWidget>

// Message boxes over `genitore` (none: centred on the screen).
class MessaggiQt : public virtual Messaggi
{
public:
    explicit MessaggiQt(QWidget* genitore = nullptr) : m_genitore(genitore) {}

    Risposta Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti) override;

    // For boxes made before the window they belong over.
    void setGenitore(QWidget* genitore) { m_genitore = genitore; }

protected:
    QWidget* genitore() const { return m_genitore; }

private:
    QPointer<QWidget> m_genitore;
};

// The program speaks Italian also where Qt's own translations are missing.
inline const QString PULSANTE_SI = QStringLiteral("&Sì");
inline const QString PULSANTE_NO = QStringLiteral("&No");
inline const QString PULSANTE_ANNULLA = QStringLiteral("&Annulla");
inline const QString PULSANTE_SALVA_PDF = QStringLiteral("Salva PDF...");
