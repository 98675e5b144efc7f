#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QRegion>
#include <QSize>

// What the pointer carries while a rod is dragged from the box: the outline of the rod's rectangle,
// as the rod lay at the press.

// The drag's picture: the rod in its own colour inside its dark outline. Where the drag window can
// be cut to the outline only the outline shows; where it cannot, the child still sees that rod,
// never a bar of another colour. (A transparent inside shows white where no compositor blends it.)
QPixmap Immagine_Trascinamento(QSize dimensione, const QColor& colore, qreal densita = 1.0);

// The outline alone, the shape the drag window is cut to.
QRegion Sagoma_Contorno(QSize dimensione);

// For as long as it lives, cuts the window that shows a drag's picture to `sagoma` the moment it is
// shown, before anything of it is seen. Qt shows that window itself and does not cut it on every X
// server (on Xvfb it showed the whole picture), so it is cut here, wherever windows can be shaped.
class SagomaTrascinamento final : public QObject
{
public:
    explicit SagomaTrascinamento(QRegion sagoma);
    ~SagomaTrascinamento() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QRegion m_sagoma;
};
