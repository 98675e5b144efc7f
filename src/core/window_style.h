#pragma once

class QWidget;

// Widgets that paint their own edge read this property to draw the thin static one.
inline constexpr char PROPRIETA_BORDO_PIATTO[] = "bordoPiatto";

// Keeps the window above every window that is not itself kept on top, or returns it to the
// normal order; position, size and activation stay.
void In_Primo_Piano(QWidget* finestra, bool sopra);

// Replaces a sunken edge by the thin one-pixel static edge of items that take no input.
void Bordo_Piatto(QWidget* finestra);

// Replaces a sunken edge by the raised double frame of a dialog box.
void Finestra_Strumento(QWidget* finestra);

// Restricts what shows and takes the mouse to the rectangle (n, n) .. (width - n, height - n).
void Arrotonda_Angoli(QWidget* controllo, int n);
