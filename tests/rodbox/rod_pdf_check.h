#pragma once

#include "core/rod_catalogue.h"
#include "pdf_probe.h"
#include "rodbox/print_layout.h"

#include <QTest>
#include <algorithm>
#include <cmath>

// Paper is measured to half a millimetre.
constexpr double TOLLERANZA_MM = 0.5;

inline bool Vicini(double a, double b)
{
    return std::abs(a - b) <= TOLLERANZA_MM;
}

inline bool Stesso_Rettangolo(const QRectF& a, const QRectF& b)
{
    return Vicini(a.x(), b.x()) && Vicini(a.y(), b.y()) && Vicini(a.width(), b.width()) && Vicini(a.height(), b.height());
}

// Every rod of the laid-out page, and nothing else, at real size where `origine_mm` puts the
// printable area's corner: in its colour, the white rod outlined by a hairline, the rest not.
// An outline may come as the filled shape's own stroke or as a shape of its own.
inline void Verifica_Pagina_Bastelli(const PaginaPdf& letta, const PaginaBastelli& attesa, QPointF origine_mm)
{
    const TabellaColori colori = Crea_Colori_Bastelli();
    QList<FormaPdf> riempite, contorni;
    for (const FormaPdf& f : letta.forme) {
        if (f.riempimento.isValid())
            riempite.append(f);
        if (f.contorno.isValid())
            contorni.append(f);
    }
    QCOMPARE(riempite.size(), static_cast<qsizetype>(attesa.size()));
    const qsizetype bianchi =
        std::count_if(attesa.begin(), attesa.end(), [](const BastelloStampato& b) { return b.lunghezza == 1; });
    QCOMPARE(contorni.size(), bianchi);

    for (const BastelloStampato& b : attesa) {
        const QRectF atteso = QRectF(b.mm).translated(origine_mm);
        const QString dove = QStringLiteral("rod of %1 at %2, %3 mm (%4 x %5)")
                                 .arg(b.lunghezza)
                                 .arg(atteso.x())
                                 .arg(atteso.y())
                                 .arg(atteso.width())
                                 .arg(atteso.height());
        const auto trovata = std::find_if(riempite.begin(), riempite.end(), [&](const FormaPdf& f) {
            return f.riempimento == colori.at(b.lunghezza - 1) && Stesso_Rettangolo(f.mm, atteso);
        });
        QVERIFY2(trovata != riempite.end(), qPrintable(QStringLiteral("no ") + dove));
        riempite.erase(trovata);
        if (b.lunghezza == 1) {
            const auto contorno = std::find_if(contorni.begin(), contorni.end(),
                                               [&](const FormaPdf& f) { return Stesso_Rettangolo(f.mm, atteso); });
            QVERIFY2(contorno != contorni.end(), qPrintable(QStringLiteral("no outline round the ") + dove));
            QCOMPARE(contorno->contorno, QColor(Qt::black));
            QVERIFY2(contorno->spessore_contorno_mm > 0 && contorno->spessore_contorno_mm < 0.1,
                     qPrintable(QStringLiteral("outline %1 mm wide").arg(contorno->spessore_contorno_mm)));
        }
    }
}
