/*
 * Picks the interface's scale factor: the automatic one in whole quarters from the screen, or a
 * factor asked for by option or environment variable, lowered when it would leave the screen too
 * narrow. A bad request never fails: it becomes a warning and the automatic factor.
 */
#include "app/scale_factor.h"

#include "app/startup.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

qreal Scala_Automatica(QSize schermo)
{
    // The smaller of the width and height ratios, floored by integer division to whole quarters.
    const int quarti = std::min(QUARTI * schermo.width() / SCHERMO_COMODO.width(),
                                QUARTI * schermo.height() / SCHERMO_COMODO.height());
    // Never below 1, even on a screen smaller than the comfortable one.
    return qreal(std::max(quarti, QUARTI)) / QUARTI;
}

qreal Scala_Consentita(qreal richiesta, int larghezza)
{
    // Kept when the screen, divided by it, stays at least LARGHEZZA_MINIMA wide; otherwise the
    // largest whole quarter that does, but never below 1.
    if (larghezza >= richiesta * LARGHEZZA_MINIMA)
        return richiesta;
    return qreal(std::max(QUARTI * larghezza / LARGHEZZA_MINIMA, QUARTI)) / QUARTI;
}

std::optional<qreal> Leggi_Scala(const QString& testo)
{
    QString numero = testo.trimmed();
    // Accepts the Italian decimal comma: "1,5" reads as 1.5.
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool letto = false;
    const double valore = numero.toDouble(&letto);
    // Rejects text that is not a number, infinity, NaN and any factor below 1.
    if (!letto || !std::isfinite(valore) || valore < 1)
        return std::nullopt;
    return valore;
}

QString Testo_Scala(qreal fattore)
{
    // Italian formatting, so 1.25 appears as "1,25".
    return QLocale(QLocale::Italian).toString(fattore, 'g', 6);
}

SceltaScala Scegli_Scala(const QString& opzione, const QString& ambiente, QSize schermo)
{
    SceltaScala scelta;
    scelta.fattore = Scala_Automatica(schermo);
    // A null option means not given; an empty but given option still wins over the environment and
    // fails as invalid.
    const bool da_opzione = !opzione.isNull();
    const QString richiesta = da_opzione ? opzione : ambiente;
    if (richiesta.isEmpty() && !da_opzione)
        return scelta;

    const std::optional<qreal> fattore = Leggi_Scala(richiesta);
    if (!fattore) {
        scelta.avvisi << QStringLiteral("Bastelli: fattore di scala non valido in %1: \"%2\" (serve un numero da 1 in "
                                        "su, come 1.25); uso quello automatico, %3.")
                             .arg(da_opzione ? QStringLiteral("--scala") : QLatin1String(VARIABILE_SCALA), richiesta,
                                  Testo_Scala(scelta.fattore));
        return scelta;
    }
    scelta.fattore = Scala_Consentita(*fattore, schermo.width());
    // Warned only when the factor was actually lowered.
    if (scelta.fattore != *fattore)
        scelta.avvisi << QStringLiteral("Bastelli: con il fattore di scala %1 lo schermo largo %2 pixel resterebbe "
                                        "sotto gli %3 che servono; uso %4.")
                             .arg(Testo_Scala(*fattore))
                             .arg(schermo.width())
                             .arg(LARGHEZZA_MINIMA)
                             .arg(Testo_Scala(scelta.fattore));
    return scelta;
}
