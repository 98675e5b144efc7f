/*
 * Keeps the sheet's drawings in two images in screen pixels: a persistent one, and a transparent
 * transient one used while auto redraw is off, whose drawings the next repaint of their area
 * erases. Disegna and Scrivi_Testo draw into the layer livello_corrente picks and ask for a
 * repaint of the damage; paintEvent copies both images one to one. Mouse and key events go out as
 * signals with the input codes, except that with m_lavagna set a press near a rod goes to that rod
 * with the rest of its gesture. Rod drops are decoded and sent on as DragDrop after the drop event
 * returns.
 */
#include "sheet/sheet.h"

#include "core/device_pixels.h"
#include "core/input_codes.h"
#include "core/press_hold.h"
#include "sheet/rod.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

Foglio::Foglio(QWidget* genitore) : QWidget(genitore)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // A pen's or a finger's hold turns a rod, or opens the list or the editor's menu.
    Segna_Area_Tenuta(this);
    setFont(QFont(QStringLiteral("Arial"), 14));
    // Taken once here: a later palette change does not reach them.
    m_colore_sfondo = palette().color(QPalette::Base);
    m_colore_testo = palette().color(QPalette::Text);
}

void Foglio::Cls(bool riempi)
{
    m_testo_in_corso.reset();
    m_testi.clear();
    // Without riempi the persistent pixels stay; only the kept texts and the text in progress go.
    if (riempi)
        m_persistente.fill(m_colore_sfondo);
    // paintEvent skips the transient layer until something is drawn on it again.
    m_transitorio_usato = false;
    update();
}

QImage* Foglio::livello_corrente()
{
    QImage* livello = &m_persistente;
    if (!m_auto_redraw) {
        // Remade, transparent, whenever it no longer fits the control's size and screen density.
        if (!Adatta_Allo_Schermo(m_transitorio, size(), devicePixelRatioF())) {
            m_transitorio = Immagine_Per_Schermo(size(), devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
            m_transitorio.fill(Qt::transparent);
        }
        m_transitorio_usato = true;
        livello = &m_transitorio;
    }
    // A null layer, as the persistent one is before the first resize, draws nothing.
    return livello->isNull() ? nullptr : livello;
}

void Foglio::dipingi(QImage& livello, const std::function<void(QPainter&)>& disegno, const QRect& danno)
{
    {
        QPainter p(&livello);
        disegno(p);
    }
    if (danno.isEmpty())
        update();
    else
        update(danno);
}

void Foglio::Disegna(const std::function<void(QPainter&)>& disegno, const QRect& danno)
{
    // Another drawing may cover the text in progress, so the next text starts afresh.
    m_testo_in_corso.reset();
    if (QImage* livello = livello_corrente())
        dipingi(*livello, disegno, danno);
}

int Foglio::Altezza_Testo(const QString&) const
{
    return QFontMetrics(font()).height();
}

int Foglio::Larghezza_Testo(const QString& testo) const
{
    return QFontMetrics(font()).horizontalAdvance(testo);
}

void Foglio::Scrivi_Testo(const QString& testo, QPointF pos)
{
    QImage* livello = livello_corrente();
    if (!livello)
        return;
    const QFontMetricsF metriche(font());
    auto& in_corso = m_testo_in_corso;
    // The same line grown by typing: same layer, place, font and colour, and the new text starts
    // with the old. The saved strip is put back and the whole text drawn again, so antialiased
    // edges are not drawn twice: "12" then "123" draws "123" on clean pixels.
    const bool continua = in_corso && in_corso->livello == livello && in_corso->pos == pos
                       && testo.startsWith(in_corso->testo) && in_corso->carattere == font()
                       && in_corso->colore == m_colore_testo;
    if (!continua) {
        const qreal densita = livello->devicePixelRatio();
        // The strip runs from 3 pixels above and left of the point to 3 past the right edge, one
        // line plus 6 high, in whole device pixels within the image.
        const QRect riga =
            Pixel_Coperti(QRectF(pos.x() - 3, pos.y() - 3, width() - pos.x() + 6, metriche.height() + 6), densita)
                .intersected(livello->rect());
        in_corso = TestoInCorso{livello, pos, {}, font(), m_colore_testo, In_Pixel_Programma(riga, densita).topLeft(),
                                livello->copy(riga)};
    }
    const QRectF area(pos, QSizeF(metriche.horizontalAdvance(testo) + 2, metriche.height() + 1));
    dipingi(
        *livello,
        [&](QPainter& p) {
            if (continua) {
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(in_corso->origine, in_corso->sotto);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(font());
            p.setPen(m_colore_testo);
            p.drawText(QPointF(pos.x(), pos.y() + metriche.ascent()), testo);
        },
        area.toAlignedRect().adjusted(-3, -3, 3, 3));
    in_corso->testo = testo;
}

namespace {
// The same pixels as one pixel of the screen each: no copy, and no scaling when drawn at identity.
QImage Pixel_Per_Pixel(const QImage& immagine)
{
    // The wrapper shares the buffer, so it is used only while the image lives; its density of 1 is
    // what makes it draw at one unit per pixel.
    return QImage(immagine.constBits(), immagine.width(), immagine.height(), immagine.bytesPerLine(),
                  immagine.format());
}
}

void Foglio::paintEvent(QPaintEvent* e)
{
    // Whole images at the origin, clipped to the damage, in the screen's own pixels: they already
    // hold them, so they are copied one to one, where Qt would otherwise scale them (a loop over
    // every pixel on a scaled screen) and place a copy of a part at fractions of a pixel.
    QPainter p(this);
    const QRect area = e->rect();
    const qreal densita = devicePixelRatioF();
    p.setClipRect(area);
    // With the transform at 1/density, a density-1 image at the origin lands one pixel to one
    // pixel.
    p.setWorldTransform(QTransform::fromScale(1 / densita, 1 / densita));
    p.drawImage(QPointF(0, 0), Pixel_Per_Pixel(m_persistente));
    if (m_transitorio_usato && Adatta_Allo_Schermo(m_transitorio, size(), densita)) {
        p.drawImage(QPointF(0, 0), Pixel_Per_Pixel(m_transitorio));
        // Transient drawings show once: the next repaint of their area loses them.
        QPainter cancella(&m_transitorio);
        cancella.setCompositionMode(QPainter::CompositionMode_Clear);
        // The damage is rounded out to whole device pixels before it is cleared.
        cancella.fillRect(In_Pixel_Programma(Pixel_Coperti(area, densita), densita), Qt::transparent);
    }
}

void Foglio::resizeEvent(QResizeEvent*)
{
    m_testo_in_corso.reset();
    if (Adatta_Allo_Schermo(m_persistente, size(), devicePixelRatioF()))
        return;
    // Growing keeps the old drawing at the top-left with the background around it; shrinking crops
    // it.
    QImage nuova = Immagine_Per_Schermo(size(), devicePixelRatioF(), QImage::Format_RGB32);
    nuova.fill(m_colore_sfondo);
    if (!m_persistente.isNull()) {
        QPainter p(&nuova);
        p.drawImage(0, 0, m_persistente);
    }
    m_persistente = std::move(nuova);
}

bool Foglio::Nel_Cestino(QPointF punto) const
{
    // With m_lavagna set, the bin covers a larger area, made by Cestino_Allargato from the sheet
    // size and LATO.
    const Rettangolo cestino = m_lavagna ? Cestino_Allargato(m_cestino, size(), LATO) : m_cestino;
    return Punto_In(cestino, punto.x(), punto.y());
}

bool Foglio::inoltra(QMouseEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // Each press picks the target afresh; without m_lavagna the sheet keeps every event.
        m_rod_vicino = nullptr;
        if (!m_lavagna)
            return false;
        std::vector<QWidget*> rods;
        std::vector<QRect> posti;
        // Only the sheet's own visible, enabled rods compete, nearest within MARGINE_PRESA; a
        // negative index means none.
        for (auto* rod : findChildren<Bastello*>(Qt::FindDirectChildrenOnly)) {
            if (rod->isVisible() && rod->isEnabled()) {
                rods.push_back(rod);
                posti.push_back(rod->geometry());
            }
        }
        const int vicino = Rettangolo_Vicino(posti, e->position().toPoint(), MARGINE_PRESA);
        if (vicino < 0)
            return false;
        m_rod_vicino = rods[static_cast<size_t>(vicino)];
    }
    if (!m_rod_vicino)
        return false;
    QPointer<QWidget> rod = m_rod_vicino;
    // The release still goes to the rod, but later moves come back to the sheet.
    if (e->type() == QEvent::MouseButtonRelease)
        m_rod_vicino = nullptr;
    // Only the position is mapped into the rod's coordinates; scene and global positions, buttons
    // and device are kept.
    QMouseEvent copia(e->type(), rod->mapFromParent(e->position()), e->scenePosition(), e->globalPosition(),
                      e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    // Its own time: Qt dates the device's last press by the copy, and the next double click by that.
    copia.setTimestamp(e->timestamp());
    QCoreApplication::sendEvent(rod, &copia);
    return true;
}

void Foglio::mousePressEvent(QMouseEvent* e)
{
    if (inoltra(e))
        return;
    emit MouseDown(Codice_Pulsante(e->button()), Codice_Maiuscole(e->modifiers()), e->position());
}

void Foglio::mouseMoveEvent(QMouseEvent* e)
{
    if (inoltra(e))
        return;
    emit MouseMove(Codice_Pulsanti(e->buttons()), Codice_Maiuscole(e->modifiers()), e->position());
}

void Foglio::mouseReleaseEvent(QMouseEvent* e)
{
    if (inoltra(e))
        return;
    emit MouseUp(Codice_Pulsante(e->button()), Codice_Maiuscole(e->modifiers()), e->position());
}

void Foglio::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), true));
}

void Foglio::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat releases are dropped, so a held key sends one KeyUp, on its real release.
    if (!e->isAutoRepeat())
        emit KeyUp(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), false));
}

bool Foglio::accetta_caduta(QPoint pos) const
{
    // Over the answer box or a text line the drop belongs to that control, which ignores it; a rod
    // lying on the sheet lets it through to the sheet, so the child's rod is never lost there.
    const QWidget* sotto = childAt(pos);
    return sotto == nullptr || qobject_cast<const Bastello*>(sotto) != nullptr;
}

void Foglio::dragEnterEvent(QDragEnterEvent* e)
{
    // Entry needs only the format; a drop whose data fails to decode is refused in dropEvent.
    if (e->mimeData()->hasFormat(QLatin1String(MIME_BASTELLO)))
        e->acceptProposedAction();
}

void Foglio::dragMoveEvent(QDragMoveEvent* e)
{
    if (accetta_caduta(e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void Foglio::dropEvent(QDropEvent* e)
{
    if (Ricevi_Caduta(e->mimeData(), e->position().toPoint()))
        e->acceptProposedAction();
}

bool Foglio::Ricevi_Caduta(const QMimeData* dati, QPoint pos)
{
    const auto bastello = Decodifica_Trascinamento(dati);
    if (!bastello || !accetta_caduta(pos))
        return false;
    // Queued, so DragDrop handlers run after the drop event returns; the decoded rod is captured
    // by value.
    QMetaObject::invokeMethod(
        this, [this, rod = *bastello, pos] { emit DragDrop(rod, pos); }, Qt::QueuedConnection);
    return true;
}
