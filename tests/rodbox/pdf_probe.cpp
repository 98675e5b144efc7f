/*
 * Reads a PDF back by running poppler's command-line tools and parsing their text output with
 * regular expressions. pdftocairo turns one page into SVG, and each path element's style,
 * transform matrix and path data become filled or stroked shapes with bounds in millimetres.
 * pdftotext -bbox gives the words with their boxes, and pdfinfo gives the page count. Each tool
 * must finish within 30 s with exit code 0, or its caller gets no result.
 */
#include "pdf_probe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTransform>
#include <cmath>

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so 72 pt give 25.4 mm.
constexpr double MM_PER_PUNTO = 25.4 / 72;

std::optional<QByteArray> Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    // A timeout, a crash and a non-zero exit code all give nullopt, so callers cannot tell them
    // apart.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

QString Attributo(const QString& elemento, const QString& nome)
{
    // The \b keeps the name "d" from matching the end of "id". Only the first occurrence is
    // captured, and a missing attribute gives an empty string.
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(nome));
    return re.match(elemento).captured(1);
}

QString Proprieta(const QString& stile, const QString& nome)
{
    // The property must open the style or follow a semicolon and be followed at once by a colon,
    // so "stroke" does not match "stroke-width:".
    const QRegularExpression re(QStringLiteral("(?:^|;)\\s*%1:([^;]*)").arg(nome));
    return re.match(stile).captured(1).trimmed();
}

// "rgb(75.68%,52.94%,0%)" or "#rrggbb"; invalid for "none" or nothing.
QColor Colore_Svg(const QString& valore)
{
    const QRegularExpression rgb(QStringLiteral("rgb\\(([\\d.]+)%,([\\d.]+)%,([\\d.]+)%\\)"));
    const auto m = rgb.match(valore);
    if (m.hasMatch()) {
        // Percentages are scaled to 0..255: 75.68% gives 75.68 * 2.55 = 192.98, rounded to 193.
        auto c = [&](int i) { return static_cast<int>(std::lround(m.captured(i).toDouble() * 2.55)); };
        return QColor(c(1), c(2), c(3));
    }
    if (valore.startsWith(QLatin1Char('#')))
        return QColor(valore);
    return {};
}

QTransform Matrice(const QString& trasformazione)
{
    const QRegularExpression re(QStringLiteral("matrix\\(([^)]*)\\)"));
    const auto m = re.match(trasformazione);
    if (!m.hasMatch())
        return {};
    // The six numbers of an SVG matrix(a,b,c,d,e,f) go to QTransform in the same order. Any other
    // form gives the identity.
    const QStringList v = m.captured(1).split(QLatin1Char(','));
    if (v.size() != 6)
        return {};
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                      v[5].toDouble());
}

// Bounds of each subpath with at least three points; the path's numbers come in x, y pairs.
QList<QRectF> Sottopercorsi(const QString& d, const QTransform& t)
{
    QList<QRectF> rettangoli;
    // Each 'M' starts a part. Other command letters stay in the part but are not matched by the
    // number pattern, so every number in it is read as a coordinate.
    const QStringList parti = d.split(QLatin1Char('M'), Qt::SkipEmptyParts);
    const QRegularExpression numero(QStringLiteral("-?[\\d.]+(?:e-?\\d+)?"));
    for (const QString& parte : parti) {
        QList<double> v;
        for (auto it = numero.globalMatch(parte); it.hasNext();)
            v.append(it.next().captured(0).toDouble());
        // Fewer than six numbers is fewer than three points, so a two-point line is dropped. With
        // an odd count, the loop below ignores the last number.
        if (v.size() < 6)
            continue;
        QPolygonF punti;
        for (int i = 0; i + 1 < v.size(); i += 2)
            punti << t.map(QPointF(v[i], v[i + 1]));
        const QRectF r = punti.boundingRect();
        // The bounds are taken after the transform, in points, and then each edge is scaled to
        // millimetres.
        rettangoli.append(QRectF(r.x() * MM_PER_PUNTO, r.y() * MM_PER_PUNTO, r.width() * MM_PER_PUNTO,
                                 r.height() * MM_PER_PUNTO));
    }
    return rettangoli;
}

} // namespace

// The colour comparison is exact. An unfilled shape holds an invalid colour, so it matches no
// valid colour.
QList<FormaPdf> PaginaPdf::Riempite_Di(const QColor& colore) const
{
    QList<FormaPdf> trovate;
    for (const FormaPdf& f : forme)
        if (f.riempimento == colore)
            trovate.append(f);
    return trovate;
}

QString Poppler_Mancante()
{
    // The first tool missing from the PATH is the one named.
    for (const char* programma : {"pdfinfo", "pdftocairo", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
            return QStringLiteral("%1 is not installed (package poppler-utils)").arg(QLatin1String(programma));
    return {};
}

int Pagine_Pdf(const QString& percorso)
{
    const auto uscita = Esegui(QStringLiteral("pdfinfo"), {percorso});
    if (!uscita)
        return -1;
    // MultilineOption lets ^ match the start of the "Pages:" line anywhere in the output.
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromUtf8(*uscita));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::optional<PaginaPdf> Leggi_Pagina_Pdf(const QString& percorso, int pagina)
{
    const QString n = QString::number(pagina);
    const auto svg = Esegui(QStringLiteral("pdftocairo"),
                            {QStringLiteral("-svg"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, percorso,
                             QStringLiteral("-")});
    if (!svg)
        return std::nullopt;
    const QString testo = QString::fromUtf8(*svg);

    PaginaPdf risultato;
    const QRegularExpression radice(QStringLiteral("<svg[^>]*>"));
    // The viewBox holds "x y width height" in points, and the page size comes from the last two.
    const QStringList vista = Attributo(radice.match(testo).captured(0), QStringLiteral("viewBox")).split(QLatin1Char(' '));
    if (vista.size() != 4)
        return std::nullopt;
    risultato.mm = QSizeF(vista[2].toDouble() * MM_PER_PUNTO, vista[3].toDouble() * MM_PER_PUNTO);

    const QRegularExpression percorsi(QStringLiteral("<path\\b[^>]*>"));
    for (auto it = percorsi.globalMatch(testo); it.hasNext();) {
        const QString elemento = it.next().captured(0);
        const QString stile = Attributo(elemento, QStringLiteral("style"));
        const QTransform t = Matrice(Attributo(elemento, QStringLiteral("transform")));
        FormaPdf base;
        base.riempimento = Colore_Svg(Proprieta(stile, QStringLiteral("fill")));
        base.contorno = Colore_Svg(Proprieta(stile, QStringLiteral("stroke")));
        if (base.contorno.isValid()) {
            const double spessore = Proprieta(stile, QStringLiteral("stroke-width")).toDouble();
            // The stroke width is scaled by the square root of the matrix's determinant. For
            // matrix(2,0,0,2,…) the determinant is 4 and its root is 2, so a width of 0.5 becomes
            // 1 pt, or 0.353 mm.
            base.spessore_contorno_mm = spessore * std::sqrt(std::abs(t.determinant())) * MM_PER_PUNTO;
        }
        // Each subpath becomes a shape of its own, and all of them share the element's colours and
        // stroke width.
        for (const QRectF& r : Sottopercorsi(Attributo(elemento, QStringLiteral("d")), t)) {
            FormaPdf forma = base;
            forma.mm = r;
            risultato.forme.append(forma);
        }
    }
    return risultato;
}

std::optional<QList<ParolaPdf>> Parole_Pdf(const QString& percorso, int pagina)
{
    const QString n = QString::number(pagina);
    const auto html = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                                           QStringLiteral("-l"), n, percorso, QStringLiteral("-")});
    if (!html)
        return std::nullopt;
    QList<ParolaPdf> parole;
    const QRegularExpression parola(QStringLiteral("<word ([^>]*)>([^<]*)</word>"));
    for (auto it = parola.globalMatch(QString::fromUtf8(*html)); it.hasNext();) {
        const auto m = it.next();
        const QString attributi = m.captured(1);
        auto v = [&](const char* nome) { return Attributo(attributi, QLatin1String(nome)).toDouble() * MM_PER_PUNTO; };
        QString testo = m.captured(2);
        // &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
        testo.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        parole.append({testo, QRectF(QPointF(v("xMin"), v("yMin")), QPointF(v("xMax"), v("yMax")))});
    }
    return parole;
}
