#include "tasks/solution_check.h"

#include "tasks/figure_measure.h"
#include "tasks/task_types.h"

#include <QRegularExpression>

namespace {
const QString ATTENZIONE = QStringLiteral("Attenzione: ");
const QString SALVO = QStringLiteral("Salvo lo stesso?");
}

std::optional<QString> Domanda_Soluzione(int tipo, const std::vector<RecordBastello>& bastelli, const QString& soluzione)
{
    if (tipo != TIPO_PERIMETRI && tipo != TIPO_AREE_QUADRATI && tipo != TIPO_AREE_RETTANGOLI)
        return std::nullopt;
    const QString s = soluzione.trimmed();
    static const QRegularExpression intero(QStringLiteral("^-?[0-9]+$"));
    if (!intero.match(s).hasMatch())
        return std::nullopt;
    const MisuraFigura misura = Misura_Figura(bastelli);
    const qint64 n = tipo == TIPO_PERIMETRI ? misura.perimetro : misura.area;
    bool ok = false;
    const qint64 risposta = s.toLongLong(&ok);
    // The inside of a frame is what a teacher may mean by its area as well as the whole.
    const bool interno = tipo != TIPO_PERIMETRI && misura.interno > 0 && risposta == misura.interno;
    // Too many digits for a number is no figure's measure either.
    const bool diversa = !ok || (risposta != n && !interno);
    if (!diversa && !misura.sovrapposti)
        return std::nullopt;

    QString domanda = ATTENZIONE;
    if (diversa) {
        domanda += QStringLiteral("la figura misura %1, ma la soluzione è %2. ").arg(n).arg(s);
        if (misura.sovrapposti)
            domanda += QStringLiteral("Alcuni bastelli si sovrappongono. ");
    } else {
        domanda += QStringLiteral("alcuni bastelli si sovrappongono. ");
    }
    return domanda + SALVO;
}
