#pragma once

#include "help/guide_text.h"

#include <QWidget>

class PostoFinestra;
class QPlainTextEdit;
class VistaGuida;

constexpr int LARGHEZZA_GUIDA = 633; // outer size, frame included
constexpr int ALTEZZA_GUIDA = 467;

// The guide: the rich view when the rich text loads, the plain text otherwise. A resizable tool
// window that stays in front of its owner. Esc or its close box closes it, and its owner takes the
// keyboard again; closed, it is only hidden: its text and pictures are not made again.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    frmHelp(QWidget* proprietario, CaricaGuida caricatore);

    void Form_Load();
    // Brings the first line holding Testo (exact, case-sensitive) to the top of the view; the start
    // of the text when there is none.
    void Scorri(const QString& Testo);
    // Shown again after a close, as a new guide would show: its size, centred, the text at its start.
    void Ricomincia();

    VistaGuida* RTB() const { return m_rtb; }
    QPlainTextEdit* Text1() const { return m_text1; }
    bool Testo_Semplice() const { return m_testo_semplice; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Form_Resize();

    CaricaGuida m_caricatore;
    VistaGuida* m_rtb;
    QPlainTextEdit* m_text1;
    bool m_testo_semplice = false;
    PostoFinestra* m_posto = nullptr;
};
