// The sheet on a scaled screen (QT_SCALE_FACTOR from the environment), drawn as the window shows
// it, against the same images drawn the way it was drawn before, scaled by the painter from the
// window's origin:
//   densita D   the window's factor
//   diversi N   how many screen pixels of the sheet differ (0 when they are the same)
#include "core/device_pixels.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.resize(803, 601);
    // At an odd place and of an odd size, as the main window's tabs leave it.
    Foglio foglio(&finestra);
    foglio.setGeometry(3, 37, 797, 561);
    finestra.show();
    QApplication::processEvents(); // the first paint done: the transient drawing below shows in the grab
    Disegna_Sfondo(foglio);
    foglio.Disegna([](QPainter& p) { p.drawLine(QPointF(10.5, 20), QPointF(300, 211)); });
    const QImage persistente = foglio.Immagine();
    // The transient layer, as it will be drawn once, copied before the paint clears it.
    QImage transitorio = Immagine_Per_Schermo(foglio.size(), foglio.devicePixelRatioF(),
                                              QImage::Format_ARGB32_Premultiplied);
    transitorio.fill(Qt::transparent);
    {
        QPainter p(&transitorio);
        p.drawLine(QPointF(10.5, 20), QPointF(300, 211));
    }
    const QImage schermo = finestra.grab().toImage();

    QImage prima(schermo.size(), schermo.format());
    prima.setDevicePixelRatio(schermo.devicePixelRatio());
    prima.fill(Qt::magenta);
    {
        QPainter p(&prima);
        p.translate(foglio.pos());
        p.setClipRect(foglio.rect());
        p.drawImage(QPointF(0, 0), persistente);
        p.drawImage(QPointF(0, 0), transitorio);
    }
    int diversi = 0;
    // The screen pixels wholly inside the sheet: the ones its edges cut in part belong to the
    // window's clipping, not to the sheet's drawing.
    const QRect area = Pixel_Coperti(QRectF(foglio.geometry()), foglio.devicePixelRatioF())
                           .adjusted(1, 1, -1, -1)
                           .intersected(prima.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (prima.pixel(x, y) != Qt::magenta && prima.pixel(x, y) != schermo.pixel(x, y))
                ++diversi;
    std::printf("densita %g\ndiversi %d\n", foglio.devicePixelRatioF(), diversi);
    return 0;
}
