/*
 * Fills rectangles with colour bands and two-colour 8×8 patterns. Sfumatura steps one colour to
 * another per row or column; a vertical fill on a plain 32-bit image, found by Immagine_Diretta,
 * is written straight into the screen's pixel rows, otherwise each band is a fillRect.
 * Pennello_Retinato tiles a pattern built from RETINI at one dot per screen pixel.
 */
#include "core/fills.h"

#include "core/device_pixels.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// Integer steps from a at step 0 to b at step passi-1; e.g. red 0 to 255 over 5 steps gives 0, 63,
// 127, 191, 255. Alpha is dropped, and one step or none gives a without dividing by zero.
QColor interpola(const QColor& a, const QColor& b, int passo, int passi)
{
    if (passi <= 1)
        return a;
    const auto canale = [&](int ca, int cb) { return ca + (cb - ca) * passo / (passi - 1); };
    return QColor(canale(a.red(), b.red()), canale(a.green(), b.green()), canale(a.blue(), b.blue()));
}

constexpr std::array<std::array<quint8, 8>, 4> RETINI{{
    {0xE3, 0xDD, 0xA6, 0x5B, 0xBD, 0x46, 0xBB, 0x5C},
    {0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC},
    {0x00, 0xF7, 0xF7, 0xF7, 0x00, 0x7F, 0x7F, 0x7F},
    {0xEE, 0xDD, 0xBB, 0x6F, 0xF6, 0xDD, 0xBB, 0x77},
}};

} // namespace

QImage* Immagine_Diretta(QPainter& superficie)
{
    auto* immagine = dynamic_cast<QImage*>(superficie.device());
    // Writing pixels directly is right only when the painter's state would change nothing: any
    // transform, clip or composition other than source-over sends the caller back to QPainter.
    if (!immagine || (superficie.worldMatrixEnabled() && !superficie.worldTransform().isIdentity())
        || superficie.hasClipping() || superficie.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const auto formato = immagine->format();
    if (formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32
        && formato != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    return immagine;
}

void Sfumatura(QPainter& superficie, const QRect& rettangolo, const QColor& inizio, const QColor& fine,
               ModoSfumatura modo)
{
    // One solid band per row (or column): exact colours and as cheap as a single fill.
    if (modo == ModoSfumatura::Verticale) {
        if (QImage* immagine = Immagine_Diretta(superficie)) {
            // In the image's own pixels: every row of the screen gets its own band.
            const QRect tutto = Pixel_Coperti(rettangolo, immagine->devicePixelRatio());
            // Rows are clipped to the image, but steps count from the unclipped top, so the bands
            // keep their place when part lies outside.
            const QRect r = tutto.intersected(immagine->rect());
            const int righe = tutto.height();
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb colore = interpola(inizio, fine, y - tutto.top(), righe).rgb();
                std::fill_n(reinterpret_cast<QRgb*>(immagine->scanLine(y)) + r.left(), r.width(), colore);
            }
            return;
        }
        const int righe = rettangolo.height();
        for (int y = 0; y < righe; ++y)
            superficie.fillRect(rettangolo.left(), rettangolo.top() + y, rettangolo.width(), 1,
                                interpola(inizio, fine, y, righe));
    } else {
        const int colonne = rettangolo.width();
        for (int x = 0; x < colonne; ++x)
            superficie.fillRect(rettangolo.left() + x, rettangolo.top(), 1, rettangolo.height(),
                                interpola(inizio, fine, x, colonne));
    }
}

void Pennello_Retinato(QPainter& superficie, const QRect& rettangolo, int tipo, const QColor& primo_piano,
                       const QColor& sfondo)
{
    // An out-of-range pattern number fills with the foreground colour alone.
    if (tipo < 0 || tipo >= static_cast<int>(RETINI.size())) {
        superficie.fillRect(rettangolo, primo_piano);
        return;
    }
    QImage motivo(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            motivo.setPixelColor(x, y, (RETINI[tipo][y] & (0x80 >> x)) ? sfondo : primo_piano);
    // One pattern dot to a pixel of the screen, as on an unscaled one.
    QBrush pennello(motivo);
    const qreal densita = superficie.device() ? superficie.device()->devicePixelRatio() : 1.0;
    pennello.setTransform(QTransform::fromScale(Un_Pixel(densita), Un_Pixel(densita)));
    superficie.save();
    // Anchoring the tile at the origin makes neighbouring fills continue one pattern; save and
    // restore keep the caller's origin.
    superficie.setBrushOrigin(0, 0);
    superficie.fillRect(rettangolo, pennello);
    superficie.restore();
}
