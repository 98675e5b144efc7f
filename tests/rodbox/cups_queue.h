#pragma once

#include "pdf_probe.h"
#include "rodbox/printer_qt.h"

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

// Why a real print cannot be measured here, or nothing when it can.
inline QString Coda_Non_Pronta()
{
    if (Cartella_Lavori().isEmpty())
        return QStringLiteral("no private PDF printer queue: these tests run under scripts/private-cups.sh, "
                              "as make test runs them");
    if (const QString manca = Poppler_Mancante(); !manca.isEmpty())
        return manca;
    if (!StampanteQt().Stampante_Presente())
        return QStringLiteral("the private CUPS queue is not the default printer here (a personal lpoptions file "
                              "naming another?)");
    return {};
}
