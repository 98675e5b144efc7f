#pragma once

#include "core/surface.h"
#include "core/placement.h"
#include "sheet/rod_drag.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;

// The squared sheet: a persistent image that survives repaints, and a transient layer that
// the next repaint of its area wipes out.
class Foglio : public QWidget, public Superficie
{
    Q_OBJECT
public:
    explicit Foglio(QWidget* genitore);

    // Persistent drawing on or off; what is drawn while it is on stays until the next clearing.
    void setAutoRedraw(bool attivo) { m_auto_redraw = attivo; }
    bool AutoRedraw() const { return m_auto_redraw; }

    // Clears the persistent image to the background colour; `riempi` false when the caller
    // covers every pixel itself right after, which spares a full fill.
    void Cls(bool riempi = true);
    // Draws with a painter on the current layer; `danno` limits the repaint (empty: everything).
    void Disegna(const std::function<void(QPainter&)>& disegno, const QRect& danno = {});

    QColor ForeColor() const { return m_colore_testo; }
    void setForeColor(const QColor& colore) { m_colore_testo = colore; }
    QColor BackColor() const { return m_colore_sfondo; }

    int Altezza_Testo(const QString& testo) const;
    int Larghezza_Testo(const QString& testo) const;
    void Scrivi_Testo(const QString& testo, QPointF pos) override;
    // Where the task's lines stand on the sheet until it is next cleared, so that what is painted
    // over the sheet later leaves them readable.
    void Segna_Testo(const QRect& posto) { m_testi.push_back(posto); }
    const std::vector<QRect>& Testi_Segnati() const { return m_testi; }

    // A drop at pos: only a rod over the bare sheet, or over a rod lying on it, is taken. Its work
    // (`DragDrop`) runs once the drag that brought it has returned, since that work lets events
    // run and a new drag must not start inside the old one's loop. Apart so tests can call it,
    // since the offscreen platform cannot run a real drag.
    bool Ricevi_Caduta(const QMimeData* dati, QPoint pos);

    const QImage& Immagine() const { return m_persistente; }

    // Where a released or dropped rod is thrown away; kept between activities that draw no bin.
    const Rettangolo& Cestino() const { return m_cestino; }
    void setCestino(const Rettangolo& cestino) { m_cestino = cestino; }
    // A rod let go or dropped at `punto` is thrown away: in the bin, which at the whiteboard is
    // bigger than drawn.
    bool Nel_Cestino(QPointF punto) const;

    // At the whiteboard a press near a rod's edge takes the rod, and the bin takes rods from further.
    void setLavagna(bool lavagna) { m_lavagna = lavagna; }

signals:
    void MouseDown(int pulsante, int maiuscole, QPointF pos);
    void MouseMove(int pulsanti, int maiuscole, QPointF pos);
    void MouseUp(int pulsante, int maiuscole, QPointF pos);
    void KeyDown(int tasto, int maiuscole);
    void KeyUp(int tasto, int maiuscole);
    void DragDrop(const Bastello_Trascinato& bastello, QPoint pos);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    bool accetta_caduta(QPoint pos) const;
    // The press's gesture belongs to the rod beside it, when there is one; the rest of the gesture
    // goes the same way.
    bool inoltra(QMouseEvent* evento);
    QImage* livello_corrente();
    void dipingi(QImage& livello, const std::function<void(QPainter&)>& disegno, const QRect& danno);

    // A typed text draws a growing prefix at one place again and again; antialiased edges would
    // darken with every pass, so the line as it was before the first pass is put back each time.
    struct TestoInCorso
    {
        const QImage* livello = nullptr;
        QPointF pos;
        QString testo;
        QFont carattere;
        QColor colore;
        QPointF origine; // where `sotto` lies, in program pixels
        QImage sotto;
    };
    std::optional<TestoInCorso> m_testo_in_corso;

    QImage m_persistente;
    std::vector<QRect> m_testi;
    QImage m_transitorio;
    bool m_transitorio_usato = false;
    bool m_auto_redraw = false;
    QColor m_colore_testo = Qt::black;
    QColor m_colore_sfondo = Qt::white;
    Rettangolo m_cestino;
    bool m_lavagna = false;
    QPointer<QWidget> m_rod_vicino;
};
