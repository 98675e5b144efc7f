#pragma once

#include "core/placement.h"
#include "sheet/rod.h"
#include "sheet/rod_drag.h"

#include <QObject>
#include <QPointF>
#include <map>
#include <vector>

class Foglio;
class PacingService;
struct Stato;

// The control array of rods on the sheet, with its drag state and the handlers that place,
// turn, glide back and remove rods. Element 0 is the hidden template.
class Bastelli : public QObject
{
    Q_OBJECT
public:
    Bastelli(Stato& stato, PacingService& pacing, Foglio& foglio);

    Bastello* Elemento(int indice) const;
    // The rod is still on the sheet: neither removed nor replaced by a newer rod that took its
    // index. Events run inside many handlers (snapping, typed text, sounds, glides), and any of
    // them may clear the sheet; a rod held across them is checked with this before it is used.
    bool Presente(const Bastello* bastello) const;
    // Every rod in index order, the template included: the order of the window's controls.
    std::vector<Bastello*> Tutti() const;
    // A new element above the highest index in use, placed and coloured before it shows: a rod that
    // moved once shown would be checked against every rod above it.
    Bastello* Crea(const QRect& posto, const QColor& colore);

    void Move_Me(Bastello* BAR, double X, double Y, bool Allinea);
    void Ruota_Bastello(Bastello* bastello, int pulsante);
    void Elimina_Bastello(Bastello* bastello);
    void Riporta_Bastello(Bastello* bastello);
    void Scarica_Bastelli();

    void Bastello_MouseDown(int Index, int Button, int Shift, QPointF pos);
    void Bastello_MouseMove(int Index, int Button, int Shift, QPointF pos);
    // `puntatore`: where the pointer is, in sheet pixels like the bin it is compared with.
    void Bastello_MouseUp(int Index, int Button, int Shift, QPointF pos, QPoint puntatore);
    // The touch that held rod `Index` was taken away by the system: the rod goes back where the
    // gesture found it.
    void Bastello_Annullato(int Index);
    // `pos`: the drop point, which is where the pointer is, in sheet pixels.
    void Foglio_DragDrop(const Bastello_Trascinato& sorgente, QPoint pos);

    bool Trascinamento = false;
    QPointF Presa_Bastello;
    std::vector<QPoint> Tragitto;

signals:
    // After a drop the answer box, when shown, or else the sheet takes the keyboard.
    void Fuoco_Dopo_Caduta();
    // In the squares exercises, a rod dropped from the box (`nuovo`) or let go on the sheet, to be
    // judged. Sent once the handler that placed it has returned, and only while the rod is still on
    // the sheet, so the judge may take it away or glide it back.
    void Bastello_Posato(Bastello* bastello, bool nuovo);

private:
    Bastello* nuovo_elemento(int indice);
    void segnala_posato(Bastello* bastello, bool nuovo);

    Stato& m_stato;
    PacingService& m_pacing;
    Foglio& m_foglio;
    std::map<int, Bastello*> m_elementi;
};
