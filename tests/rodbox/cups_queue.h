#pragma once

#include <QDir>
#include <QStringList>
#include <QTest>

// The private CUPS queue of scripts/private-cups.sh: its backend keeps each job as the PDF it
// received, in the folder named by BASTELLI_CUPS_OUTPUT.

// The private queue's paper: A4 with 12 pt margins all round.
constexpr double MARGINE_CODA_MM = 12 * 25.4 / 72;

inline QString Cartella_Lavori()
{
    return qEnvironmentVariable("BASTELLI_CUPS_OUTPUT");
}

inline QStringList Lavori_Ricevuti()
{
    return QDir(Cartella_Lavori()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

// The jobs received since `prima`, once there is one; none after 30 s without.
inline QStringList Lavori_Nuovi(const QStringList& prima)
{
    QStringList nuovi;
    const auto arrivati = [&] {
        nuovi = Lavori_Ricevuti();
        for (const QString& f : prima)
            nuovi.removeAll(f);
        return !nuovi.isEmpty();
    };
    return QTest::qWaitFor(arrivati, 30000) ? nuovi : QStringList();
}
