#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Up to this many entries the task list shows them all; a longer list shows this many and scrolls.
constexpr int VOCI_VISIBILI = 10;

// The list's height for that many entries, given the height of a list that holds one and the
// list's frame: all of them up to ten, ten for more (the list then scrolls), and only whole ones.
int Altezza_Lista(int voci, int altezza_voce, int bordo);

// Where the window opens: its top-left corner at the pointer, moved left and up as far as needed
// for the whole window to lie on the screen, but never past the screen's left or top edge.
QPoint Posto_Lista(QPoint puntatore, QSize finestra, const QRect& schermo);

// The rename box over the selected entry, in the list's pixels, for a list with a frame that wide:
// just inside the frame, one entry high, as wide as the list's inside less a pixel; narrowed to
// leave the scroll bar free when the list holds more entries than it shows.
struct ListaVisibile
{
    QSize dimensione;     // the list's outer size
    int bordo = 1;        // its frame
    int altezza_voce = 15;
    int voci = 0;
    int prima_visibile = 0;
    int larghezza_barra = 0;
};
QRect Posto_Rinomina(const ListaVisibile& lista, int selezionata);

// A letter or a digit typed on the list opens the rename box with it.
bool Apre_Rinomina(const QString& testo);

// The entry of the task on the sheet: the first that equals the file name of the path exactly
// (letter case counts); -1 for none.
int Voce_Corrente(const QStringList& voci, const QString& percorso);
