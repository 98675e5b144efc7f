#include "sheet/sheet_background.h"

#include "core/device_pixels.h"
#include "core/fills.h"
#include "core/palette.h"
#include "core/rod_catalogue.h"
#include "sheet/sheet.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {
constexpr int LATO_CESTINO = 32;
}

void Disegna_Griglia(QPainter& p, const QSize& dimensione)
{
    // Lines one pixel of the screen wide, lying where the rods' edges fall, at any scale factor.
    const qreal densita = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const qreal linea = Un_Pixel(densita);
    for (int y = 0; y <= dimensione.height(); y += LATO)
        p.fillRect(QRectF(0, y, dimensione.width() + linea, linea), GRIGIO_GRIGLIA);
    // Vertical lines touch every row: written straight into the image when that gives the same
    // pixels, a full sheet redraw stays close to the cost of one fill.
    QImage* immagine = Immagine_Diretta(p);
    if (immagine && densita == 1.0) {
        const int larghezza = std::min(dimensione.width() + 1, immagine->width());
        const int altezza = std::min(dimensione.height() + 1, immagine->height());
        const QRgb grigio = GRIGIO_GRIGLIA.rgb();
        for (int y = 0; y < altezza; ++y) {
            auto* riga = reinterpret_cast<QRgb*>(immagine->scanLine(y));
            for (int x = 0; x < larghezza; x += LATO)
                riga[x] = grigio;
        }
        return;
    }
    for (int x = 0; x <= dimensione.width(); x += LATO)
        p.fillRect(QRectF(x, 0, linea, dimensione.height() + linea), GRIGIO_GRIGLIA);
}

void Disegna_Sfondo(Foglio& foglio)
{
    QWidget* finestra = foglio.window();
    const bool aggiornava = finestra->updatesEnabled();
    finestra->setUpdatesEnabled(false);
    foglio.setAutoRedraw(true);
    // The gradient covers every pixel: the clearing needs no fill of its own.
    foglio.Cls(false);
    const QSize dimensione = foglio.size();
    foglio.Disegna([&](QPainter& p) {
        Sfumatura(p, QRect(QPoint(0, 0), dimensione), SFUMATURA_CHIARA, SFUMATURA_SCURA, ModoSfumatura::Verticale);
        Disegna_Griglia(p, dimensione);
    });
    foglio.setAutoRedraw(false);
    finestra->setUpdatesEnabled(aggiornava);
}

Rettangolo Rettangolo_Cestino(const QSize& foglio, const QSize& finestra)
{
    return {foglio.width() - 2 * LATO_CESTINO, foglio.height() - 2 * LATO_CESTINO, finestra.width(),
            finestra.height()};
}

Rettangolo Disegna_Cestino(Foglio& foglio, const QSize& finestra)
{
    const Rettangolo cestino = Rettangolo_Cestino(foglio.size(), finestra);
    const int w = foglio.width();
    const int h = foglio.height();
    foglio.setAutoRedraw(true);
    foglio.Disegna([&](QPainter& p) {
        QSvgRenderer immagine(QStringLiteral(":/pictures/cestino.svg"));
        immagine.render(&p, QRectF(w - LATO_CESTINO * 3 / 2, h - LATO_CESTINO * 3 / 2, LATO_CESTINO, LATO_CESTINO));
        QPen punteggiata(GRIGIO_GRIGLIA, 1, Qt::DotLine);
        punteggiata.setCosmetic(true); // dots of one screen pixel, as the grid's lines
        p.setPen(punteggiata);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cestino.left, cestino.top, cestino.right - cestino.left, cestino.bottom - cestino.top);
    }, QRect(cestino.left, cestino.top, w - cestino.left, h - cestino.top)); // the rest of the sheet stays
    foglio.setAutoRedraw(false);
    foglio.setCestino(cestino);
    return cestino;
}
