/*
 * Turns failed file operations into the numbered, Italian-described errors of the save message.
 * Errore_Scrittura picks the number from a missing folder, then the system error number, then the
 * device's error text, and builds the result through Crea_Errore. Messaggio_Errore_Salvataggio
 * wraps it in the full text.
 */
#include "core/file_errors.h"

#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>

ErroreFile Crea_Errore(int numero)
{
    switch (numero) {
    // 0 gives the default ErroreFile, which presente() reports as no error.
    case 0:
        return {};
    case ERRORE_ARGOMENTO:
        return {numero, QStringLiteral("Chiamata di routine o argomento non validi")};
    case ERRORE_DISCO_PIENO:
        return {numero, QStringLiteral("Spazio insufficiente per scrivere il file")};
    case ERRORE_PERMESSO:
        return {numero, QStringLiteral("Autorizzazione negata")};
    case ERRORE_ACCESSO:
        return {numero, QStringLiteral("Errore di accesso al percorso o al file")};
    case ERRORE_PERCORSO:
        return {numero, QStringLiteral("Impossibile trovare il percorso")};
    // Any unlisted number, 99 for instance, becomes ERRORE_IO, so no unknown number reaches the
    // message.
    default:
        return {ERRORE_IO, QStringLiteral("Errore di I/O sul dispositivo")};
    }
}

ErroreFile Errore_Scrittura(const QString& cartella, const QFileDevice& file, int numero_sistema)
{
    if (!QFileInfo(cartella).isDir())
        return Crea_Errore(ERRORE_PERCORSO);
    // The device keeps the system's own text of the error number it met.
    struct Causa
    {
        int numero_sistema;
        int numero;
    };
    static constexpr Causa CAUSE[] = {
        {ENOSPC, ERRORE_DISCO_PIENO}, {EDQUOT, ERRORE_DISCO_PIENO}, {EFBIG, ERRORE_DISCO_PIENO},
        {EACCES, ERRORE_PERMESSO},    {EPERM, ERRORE_PERMESSO},     {EROFS, ERRORE_ACCESSO},
        {ENOENT, ERRORE_PERCORSO},    {ENOTDIR, ERRORE_PERCORSO},
    };
    for (const Causa& c : CAUSE)
        if (numero_sistema == c.numero_sistema)
            return Crea_Errore(c.numero);
    // The number matched nothing, so the device's text is searched for the system's own wording of
    // each listed cause.
    const QString testo = file.errorString();
    for (const Causa& c : CAUSE)
        if (testo.contains(qt_error_string(c.numero_sistema)))
            return Crea_Errore(c.numero);
    // Neither matched: the generic I/O error, with the device's text appended in parentheses when
    // there is any.
    ErroreFile errore = Crea_Errore(ERRORE_IO);
    if (!testo.isEmpty())
        errore.descrizione += QStringLiteral(" (") + testo + QLatin1Char(')');
    return errore;
}

QString Messaggio_Errore_Salvataggio(const ErroreFile& errore)
{
    return QStringLiteral("Si è verificato l'errore n° ") + QString::number(errore.numero)
           + QStringLiteral("\r\nnel salvataggio della figura.\r\n\r\n") + errore.descrizione;
}
