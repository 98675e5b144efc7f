#pragma once

#include <QRect>
#include <QString>

class PictureButton;
class QWidget;

// The rod box's buttons, one recipe each.

// A flat picture toggle (the print panel's, the editor's): pointing hand, light ground, the raised
// edge cut away.
PictureButton* Crea_Interruttore(QWidget* box, const QRect& posto, const QString& figura, const QString& suggerimento);

// A print button of the open panel: grey ground, thin edge, hidden until the panel opens.
PictureButton* Crea_Pulsante_Stampa(QWidget* box, const QRect& posto, const QString& figura,
                                    const QString& suggerimento);
