#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

class Foglio;
class QLabel;

// The measurement under way, in sheet pixels; all zero when none is.
struct Misura
{
    int Inizio_X = 0;
    int Inizio_Y = 0;
    int Somma_X = 0; // travel added up, never negative
    int Somma_Y = 0;
    int Ultimo_X = 0; // pointer at the last move that was added up
    int Ultimo_Y = 0;

    friend bool operator==(const Misura&, const Misura&) = default;
};

// Pixels counted across (cx) and down (cy), before they are turned into squares.
struct Conteggio_Misura
{
    int cx = 0;
    int cy = 0;
};

// One pointer move of a measurement: adds the travel to `misura` and returns the count, cut towards
// zero to whole squares, or with the path chord held the travel from the start point.
Conteggio_Misura Aggiorna_Misura(Misura& misura, int Shift, QPointF pos);

// " X= 2   Y= -2 ": whole squares, cut towards zero.
QString Testo_Misura(Conteggio_Misura conteggio);

// Up and to the right of the pointer; to its left near the right edge, below it near the top.
QPoint Posizione_Etichetta(QPointF pos, QSize etichetta, int larghezza_foglio);

// The measuring tool: armed by a key press with its chord held, a left drag counts squares in `Label2`.
// The owner connects the sheet's and the answer box's key and mouse events to it.
class Righello : public QObject
{
    Q_OBJECT
public:
    explicit Righello(Foglio& foglio);

    void Foglio_KeyDown(int KeyCode, int Shift);
    void Foglio_KeyUp(int KeyCode, int Shift);
    void Foglio_MouseDown(int Button, int Shift, QPointF pos);
    void Foglio_MouseMove(int Button, int Shift, QPointF pos);
    void Cancella_Misura();

    QLabel* Label2() const { return m_label2; }
    bool Misura_Attiva() const { return m_misura_attiva; }
    const Misura& Misura_Corrente() const { return m_misura; }

private:
    Foglio& m_foglio;
    QLabel* m_label2;
    bool m_misura_attiva = false;
    Misura m_misura;
};
