// The program started the way main() starts it, scale factor included, with one task of a frame
// of four rods loaded in the tasks activity; for the tests of the scaled interface.
//
//   scaled_task [--scala F]
// Prints, one a line:
//   densita D               the window's pixels of the screen to one of the program
//   finestra W H            the main window, in program pixels
//   colore RGB X0 Y0 X1 Y1  for each rod colour found where the figure lies in the window's grab
//                           (hex): the bounding box of its pixels, in the screen's pixels
//   griglia X X ...         the screen's columns of grid grey along a row between two grid lines
// Exit status: 0 done, 2 the program did not start.
#include "activities/main_window.h"
#include "app/screen_scale.h"
#include "core/palette.h"
#include "sheet/sheet.h"
#include "support/task_window_fixture.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    const AmbienteScala ambiente = Prepara_Scala(argc, argv);
    QApplication app(argc, argv);
    ambiente.ripristina();

    ProgrammaConCompiti c;
    if (!c.p.avviato)
        return 2;
    Form1& f = c.f();
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    c.Apri_Compiti();
    QApplication::processEvents();

    const qreal d = f.devicePixelRatioF();
    std::printf("densita %g\nfinestra %d %d\n", d, f.width(), f.height());
    const QImage schermo = f.grab().toImage();
    const QPoint foglio = f.foglio()->pos();
    // The frame lies in the sheet's first 300 x 300 program pixels.
    const QRect posto = QRectF(QPointF(foglio) * d, QSizeF(300, 300) * d).toAlignedRect();
    for (const QColor& colore : c.p.stato().Colori_Bastelli) {
        QRect trovato;
        for (int y = posto.top(); y <= posto.bottom(); ++y)
            for (int x = posto.left(); x <= posto.right(); ++x)
                if (schermo.pixelColor(x, y) == colore)
                    trovato |= QRect(x, y, 1, 1);
        if (!trovato.isEmpty())
            std::printf("colore %06x %d %d %d %d\n", colore.rgb() & 0xFFFFFF, trovato.left(), trovato.top(),
                        trovato.right(), trovato.bottom());
    }
    // Half a square below the sheet's tenth grid line, clear of the rods and the texts.
    const int riga = qRound((foglio.y() + 10 * 25 + 12) * d);
    std::printf("griglia");
    for (int x = 0; x < schermo.width(); ++x)
        if (schermo.pixelColor(x, riga) == GRIGIO_GRIGLIA)
            std::printf(" %d", x);
    std::printf("\n");
    return 0;
}
