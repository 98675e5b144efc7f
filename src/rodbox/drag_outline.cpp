#include "rodbox/drag_outline.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWindow>

namespace {
const QColor COLORE_CONTORNO(48, 48, 48);
constexpr int SPESSORE_CONTORNO = 2;
}

QPixmap Immagine_Trascinamento(QSize dimensione, const QColor& colore, qreal densita)
{
    // Drawn in the screen's pixels, so the outline stays sharp at any scale factor.
    QPixmap immagine(dimensione * densita);
    immagine.fill(colore);
    immagine.setDevicePixelRatio(densita);
    QPainter p(&immagine);
    for (const QRect& striscia : Sagoma_Contorno(dimensione))
        p.fillRect(striscia, COLORE_CONTORNO);
    return immagine;
}

QRegion Sagoma_Contorno(QSize dimensione)
{
    const QRect esterno(QPoint(0, 0), dimensione);
    return QRegion(esterno).subtracted(
        QRegion(esterno.adjusted(SPESSORE_CONTORNO, SPESSORE_CONTORNO, -SPESSORE_CONTORNO, -SPESSORE_CONTORNO)));
}

SagomaTrascinamento::SagomaTrascinamento(QRegion sagoma) : m_sagoma(std::move(sagoma))
{
    QCoreApplication::instance()->installEventFilter(this);
}

SagomaTrascinamento::~SagomaTrascinamento()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SagomaTrascinamento::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The drag's picture window is a plain window of Qt's own; a window is told it is shown
    // before the window system maps it.
    if (evento->type() == QEvent::Show && oggetto->inherits("QShapedPixmapWindow"))
        static_cast<QWindow*>(oggetto)->setMask(m_sagoma);
    return false;
}
