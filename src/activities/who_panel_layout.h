#pragma once

#include <QSize>

// How the "Chi sei?" buttons stand in the panel: as large as they can be, in as many columns as
// it takes for all of them to fit.
struct GrigliaNomi
{
    int colonne = 1;
    int righe = 1;
    QSize pulsante;
};

inline constexpr int ALTEZZA_TITOLO_NOMI = 70; // "Chi sei?" above the buttons
inline constexpr int SPAZIO_NOMI = 10;         // between buttons and around them
inline constexpr int ALTEZZA_NOME_MAX = 64;
inline constexpr int ALTEZZA_NOME_MIN = 24;
inline constexpr int LARGHEZZA_NOME_MAX = 260;

// `voci` buttons in a panel of that size: the tallest height from ALTEZZA_NOME_MAX down whose grid
// fits; below ALTEZZA_NOME_MIN the buttons shrink with the panel rather than leave it.
GrigliaNomi Griglia_Nomi(int voci, QSize pannello);
