/*
 * Factories for the rod box's picture buttons. Both use Crea_Pulsante, which makes a checkable
 * button at the given place with a 16x16 SVG icon and a tooltip. A toggle then gets a pointing
 * cursor, a light ground and rounded corners. A print button gets a grey ground, a flat border,
 * and starts hidden.
 */
#include "rodbox/box_buttons.h"

#include "controls/picture_button.h"
#include "core/palette.h"
#include "core/svg_picture.h"
#include "core/window_style.h"

namespace {
constexpr QSize LATO_FIGURA{16, 16};
const QColor FONDO_STAMPA = Colore_BGR(0xE0E0E0);

PictureButton* Crea_Pulsante(QWidget* box, const QRect& posto, const QString& figura, const QString& suggerimento)
{
    auto* pulsante = new PictureButton(QString(), box);
    pulsante->setCheckable(true);
    pulsante->setGeometry(posto);
    // The icon is made at the same 16x16 size the button shows it at, so it is not rescaled.
    pulsante->setIcon(Icona_Svg(figura, LATO_FIGURA));
    pulsante->setIconSize(LATO_FIGURA);
    pulsante->setToolTip(suggerimento);
    return pulsante;
}
} // namespace

PictureButton* Crea_Interruttore(QWidget* box, const QRect& posto, const QString& figura, const QString& suggerimento)
{
    PictureButton* pulsante = Crea_Pulsante(box, posto, figura, suggerimento);
    pulsante->setCursor(Qt::PointingHandCursor);
    pulsante->setBackColor(SFUMATURA_CHIARA);
    // Cut the raised edge away: the button looks flat.
    Arrotonda_Angoli(pulsante, 2);
    return pulsante;
}

PictureButton* Crea_Pulsante_Stampa(QWidget* box, const QRect& posto, const QString& figura,
                                    const QString& suggerimento)
{
    PictureButton* pulsante = Crea_Pulsante(box, posto, figura, suggerimento);
    pulsante->setBackColor(FONDO_STAMPA);
    Bordo_Piatto(pulsante);
    // Stays hidden until a caller shows it.
    pulsante->hide();
    return pulsante;
}
