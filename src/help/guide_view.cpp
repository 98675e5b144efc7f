/*
 * A text browser for the guide that does not follow clicked links itself and draws SVG pictures
 * from qrc URLs at the widget's pixel density.
 */
#include "help/guide_view.h"

#include "core/svg_picture.h"

#include <QTextDocument>

VistaGuida::VistaGuida(QWidget* genitore) : QTextBrowser(genitore)
{
    setOpenLinks(false);
}

QVariant VistaGuida::loadResource(int tipo, const QUrl& nome)
{
    if (tipo != QTextDocument::ImageResource || nome.scheme() != QLatin1String("qrc")
        || !nome.path().endsWith(QLatin1String(".svg")))
        return QTextBrowser::loadResource(tipo, nome);
    // ":" plus the URL path gives the resource path; an unreadable SVG gives an empty result.
    const QImage immagine = Immagine_Svg(QLatin1Char(':') + nome.path(), {}, devicePixelRatioF());
    if (immagine.isNull())
        return {};
    return immagine;
}
