/*
 * Stateless helpers for the squares exercise: the target, the question text, where the answer box
 * goes, how long the answer may be, the success message and the answer box's key filter.
 */
#include "activities/squares.h"

#include "core/activity_kinds.h"
#include "core/rod_catalogue.h"

Obiettivo Obiettivo_Quadrati(int tipo, int n)
{
    Obiettivo o;
    o.Area = AREA_QUADRATO;
    o.Numero = n;
    o.Colonne = n;
    // Example with n = 7: QUADRATI_2 shows 49 and expects the base 7, while QUADRATI_1 shows 7 and
    // expects 49.
    if (tipo == QUADRATI_2) {
        o.Atteso = n;
        o.Chiede_Base = true;
    } else {
        o.Atteso = n * n;
    }
    return o;
}

QString Domanda_Quadrati(int tipo, int n)
{
    if (tipo == QUADRATI_2)
        return QStringLiteral("IL QUADRATO DI                = ") + QString::number(n * n);
    return QStringLiteral("IL QUADRATO  DI  ") + QString::number(n) + QStringLiteral(" = ");
}

int Distanza_Risposta(int tipo, int larghezza_domanda)
{
    // QUADRATI_2 uses a fixed 175; otherwise the gap is LATO plus the width of the question.
    return tipo == QUADRATI_2 ? 175 : LATO + larghezza_domanda;
}

int Sinistra_Risposta(int d)
{
    // Takes d down to a multiple of LATO, then adds 51.
    return d - d % LATO + 51;
}

QString Messaggio_Successo(const Obiettivo& o)
{
    if (o.Chiede_Base)
        return QStringLiteral("ESATTO!   La base è ") + QString::number(o.Atteso);
    return QStringLiteral("ESATTO!   Il prodotto di ") + QString::number(o.Numero) + QStringLiteral("² è ")
         + QString::number(o.Numero * o.Numero);
}

int Lunghezza_Risposta(int Tipo_Attivita, const QString& Soluzione)
{
    constexpr int CIFRE_QUADRATI = 3; // up to 100, the square of 10
    if (E_Quadrati(Tipo_Attivita))
        return CIFRE_QUADRATI;
    if (Tipo_Attivita == COMPITI)
        return static_cast<int>(Soluzione.size());
    return 0;
}

bool E_Numero(const QString& testo)
{
    const QString pulito = testo.trimmed();
    if (pulito.isEmpty())
        return false;
    bool ok = false;
    // A comma becomes a point, so "3,5" and "3.5" both parse; the replace works on a temporary
    // copy.
    QString(pulito).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

bool Carattere_Accettato(QChar c, int Attivita_Corrente, const QString& Soluzione)
{
    // A task whose solution is not a number takes any character. Otherwise only digits, comma,
    // point and character code 8 are accepted.
    if (Attivita_Corrente == COMPITI && !E_Numero(Soluzione))
        return true;
    return c.unicode() == 8 || c == QLatin1Char(',') || c == QLatin1Char('.')
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool Testo_Accettato(const QString& testo, int Attivita_Corrente, const QString& Soluzione)
{
    // An empty text passes.
    for (const QChar c : testo)
        if (!Carattere_Accettato(c, Attivita_Corrente, Soluzione))
            return false;
    return true;
}
