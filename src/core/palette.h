#pragma once

#include <QColor>

// Colours are written &HBBGGRR: red in the low byte.
constexpr QColor Colore_BGR(quint32 bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

// The program's colours, each named once.
constexpr QColor BIANCO = Colore_BGR(0xFFFFFF);
constexpr QColor NERO = Colore_BGR(0x000000);
// Every background gradient runs between these two: the sheet and the rod box from the light one
// down to the dark one, the strip above the sheet the other way.
constexpr QColor SFUMATURA_CHIARA = Colore_BGR(0xFFFFFE);
constexpr QColor SFUMATURA_SCURA = Colore_BGR(0xDDDDDC);
// Grid lines of the sheet and the rod box, and the bin's dotted corner.
constexpr QColor GRIGIO_GRIGLIA = Colore_BGR(0xC0C0C0);
// Texts typed on the sheet, and the outer shadow of a sunken edge.
constexpr QColor GRIGIO = Colore_BGR(0x808080);
constexpr QColor GIALLO = Colore_BGR(0x00FFFF);  // the chosen tab
constexpr QColor AZZURRO = Colore_BGR(0xFFE600); // a toggle held down
constexpr QColor AMBRA = Colore_BGR(0x00BFFF);   // the close button
constexpr QColor VERDE = Colore_BGR(0x00FF00);   // a right answer
constexpr QColor ROSSO = Colore_BGR(0x0000FF);   // a wrong answer
constexpr QColor BLU = Colore_BGR(0xFF0000);     // the frame of the answer box
