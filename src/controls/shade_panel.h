#pragma once

#include "controls/shade_panel_rules.h"

#include <QPixmap>
#include <QWidget>

// A container whose surface is shaded between two colours, smoothly or in Venetian stripes on the
// back colour. Every paint computes the picture afresh from the properties and the size; with
// AutoRedraw the picture is kept and only recomputed when one of them changes.
class ShadePanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor Color1 READ Color1 WRITE setColor1 NOTIFY Color1Changed)
    Q_PROPERTY(QColor Color2 READ Color2 WRITE setColor2 NOTIFY Color2Changed)
    Q_PROPERTY(int Effect READ Effect WRITE setEffect NOTIFY EffectChanged)
    Q_PROPERTY(qint16 StepWidth READ StepWidth WRITE setStepWidth NOTIFY StepWidthChanged)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw NOTIFY AutoRedrawChanged)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled NOTIFY EnabledChanged)
public:
    explicit ShadePanel(QWidget* genitore = nullptr);

    QColor Color1() const { return m_impostazioni.Color1; }
    QColor Color2() const { return m_impostazioni.Color2; }
    int Effect() const { return m_impostazioni.Effect; }
    qint16 StepWidth() const { return m_impostazioni.StepWidth; }
    QColor BackColor() const { return m_back_color; }
    bool AutoRedraw() const { return m_auto_redraw; }

    void setColor1(const QColor& colore);
    void setColor2(const QColor& colore);
    void setEffect(int effetto);
    void setStepWidth(qint16 passo);
    void setBackColor(const QColor& colore);
    void setAutoRedraw(bool persistente);

    // Paints the shading again from the properties and the current size.
    void Ridisegna();

signals:
    void Color1Changed();
    void Color2Changed();
    void EffectChanged();
    void StepWidthChanged();
    void BackColorChanged();
    void AutoRedrawChanged();
    void EnabledChanged();
    // The pointer moved over the panel's own surface, not over a child: buttons, shift state, pixels.
    void MouseMove(int Button, int Shift, int X, int Y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void dipingi(QPainter& pittore);

    ImpostazioniSfumatura m_impostazioni;
    QColor m_back_color;
    bool m_auto_redraw = false;
    int m_penna = 1; // a stripe step below 2 keeps the pen of the painting before
    QPixmap m_immagine;
};
