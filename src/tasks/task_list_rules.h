#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Up to this many entries the task list shows them all; a longer list shows this many and scrolls.
constexpr int VOCI_VISIBILI = 10;

// The list's height for that many entries, each as high as a list that holds one: all of them up
// to ten; for more, ten less 2 pixels.
int Altezza_Lista(int voci, int altezza_voce);

// Where the window opens: its top-left corner at the pointer, moved left and up as far as needed
// for the whole window to lie on the screen, but never past the screen's left or top edge.
QPoint Posto_Lista(QPoint puntatore, QSize finestra, const QRect& schermo);

// The entry of the task on the sheet: the first that equals the file name of the path exactly
// (letter case counts); -1 for none.
int Voce_Corrente(const QStringList& voci, const QString& percorso);
