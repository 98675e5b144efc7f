#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// The interface grows by one factor on big screens; every position, size and task record stays
// in the program's own (logical) pixels, so only what reaches the screen changes.
inline constexpr char VARIABILE_SCALA[] = "BASTELLI_SCALA";
inline constexpr int QUARTI = 4; // factors go in steps of a quarter
inline constexpr QSize SCHERMO_COMODO{1024, 768};

// The largest multiple of 0.25 that leaves the logical screen at least 1024 x 768; 1 on a screen
// that is already smaller. `schermo` is in the display's own pixels.
qreal Scala_Automatica(QSize schermo);

// The factor asked for, lowered when the logical screen would be narrower than the program needs
// (to the largest multiple of 0.25 that is not); never below 1, which is the screen check's call.
qreal Scala_Consentita(qreal richiesta, int larghezza);

// A factor as a person writes it: "1.25" or "1,25", at least 1. Nothing for anything else.
std::optional<qreal> Leggi_Scala(const QString& testo);

struct SceltaScala
{
    qreal fattore = 1;
    QStringList avvisi; // lines for stderr: a value that was not a factor, a factor lowered
};

// The factor for this start: the option's value when given (a null string when not), otherwise
// the environment's, otherwise the automatic one; a wrong value falls back to the automatic one.
SceltaScala Scegli_Scala(const QString& opzione, const QString& ambiente, QSize schermo);

// "1,25": how a factor reads in the messages.
QString Testo_Scala(qreal fattore);
