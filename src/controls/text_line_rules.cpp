/*
 * Geometry and text rules of a text line, with no widget: which zone a pixel falls in, where the
 * text area and a dragged line go, and how the handle's edge is drawn. It also decides what part
 * of an insertion a line keeps, after folding the text onto one line and applying the holder's
 * rules.
 */
#include "controls/text_line_rules.h"

#include "core/placement.h"

#include <algorithm>

ZonaLinea Zona_Linea(int x, int larghezza)
{
    if (x < larghezza - LARGHEZZA_MANIGLIA)
        return ZonaLinea::Testo;
    return x >= larghezza - BORDO_RIDIMENSIONA ? ZonaLinea::Ridimensiona : ZonaLinea::Sposta;
}

QRect Area_Testo(QSize linea)
{
    // A line narrower than the handle gets an empty text area rather than a negative width.
    return {0, 0, std::max(0, linea.width() - LARGHEZZA_MANIGLIA), linea.height()};
}

QRect Rettangolo_Trascinato(const PresaLinea& presa, QPoint puntatore, QSize genitore)
{
    const QPoint spostamento = puntatore - presa.puntatore;
    QRect r = presa.rettangolo;
    if (presa.zona == ZonaLinea::Ridimensiona) {
        // Widening keeps the left edge and stops at the parent's right edge, then the minimum
        // wins: left 100, width 200, parent 400 and a move of 150 give min(350, 300) = 300.
        const int larghezza = std::min(r.width() + spostamento.x(), genitore.width() - r.left());
        r.setWidth(std::max(larghezza, LARGHEZZA_MINIMA_LINEA));
        return r;
    }
    // The left and top edges win over the right and bottom ones for a line larger than its parent.
    return Dentro(r.translated(spostamento), genitore);
}

std::array<TrattoBordo, 4> Bordo_Maniglia(QSize linea)
{
    const int w = linea.width();
    const int h = linea.height();
    const int t = w - LARGHEZZA_MANIGLIA;
    const auto tra = [](QPoint a, QPoint b) {
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    };
    const QPoint a(t, 0), b(w - 1, 0), c(w - 3, h - 2), d(t - 2, h - 3);
    return {{{tra(a, b), ColoreBordo::Luce},
             {tra(b, c), ColoreBordo::Ombra},
             {tra(c, d), ColoreBordo::Ombra},
             {tra(d, a), ColoreBordo::Nero}}};
}

QString Testo_Su_Una_Riga(const QString& testo)
{
    QString riga;
    riga.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        // So "a\r\nb" becomes "a b", while a lone CR still becomes a blank.
        if (c == u'\r' && i + 1 < testo.size() && testo.at(i + 1) == u'\n')
            continue; // the LF that follows stands for both
        switch (c.unicode()) {
        case u'\r':
        case u'\n':
        case u'\t':
        case u'\v':
        case u'\f':
        case 0x85:   // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            riga += u' ';
            break;
        default:
            // Control characters outside the switch are dropped, not replaced.
            if (c.category() != QChar::Other_Control)
                riga += c;
        }
    }
    return riga;
}

QString Inserimento_Ammesso(const QString& inserito, bool numeri, const RegoleInserimento& regole,
                            const QString& accanto)
{
    QString ammesso;
    for (const QChar c : Testo_Su_Una_Riga(inserito)) {
        if (numeri && !(c >= u'0' && c <= u'9') && c != u',' && c != u'.')
            continue;
        if (regole.carattere_ammesso && !regole.carattere_ammesso(c))
            continue;
        ammesso += c;
    }
    if (!regole.lunghezza_massima)
        return ammesso;
    const auto misura = [&regole](const QString& testo) {
        return regole.misura ? regole.misura(testo) : static_cast<int>(testo.size());
    };
    const int massimo = regole.lunghezza_massima();
    // The longest start that fits, a whole character at a time (never half a surrogate pair).
    qsizetype tenuti = 0;
    // The prefix grows a character at a time and the whole text is measured each time, so a
    // measure that is not additive still holds: limit 5, text beside "abc", inserted "xyz" keeps
    // "xy"; text beside already over the limit keeps nothing.
    for (qsizetype i = 0; i < ammesso.size();) {
        // A high surrogate at the very end, with no partner, is stepped over alone.
        const qsizetype passo = ammesso.at(i).isHighSurrogate() && i + 1 < ammesso.size() ? 2 : 1;
        if (misura(accanto + ammesso.left(i + passo)) > massimo)
            break;
        i += passo;
        tenuti = i;
    }
    ammesso.truncate(tenuti);
    return ammesso;
}
