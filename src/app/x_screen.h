#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

// The primary screen as Qt's X11 platform will see it, read over one bare X connection before the
// application object exists: starting the platform only to measure the screen costs tens of
// milliseconds, the connection well under one.
struct SchermoX
{
    QSize pixel;  // the primary monitor's (RandR), in the display's own pixels
    int dpi = 0;  // the desktop's Xft.dpi; 0 when it sets none
};

// `display`: as the -display option or DISPLAY name it. Nothing when there is no X server there, or
// when it lacks RandR 1.5's monitors (Qt then goes its own older way, which only Qt can repeat).
std::optional<SchermoX> Leggi_Schermo_X(const QByteArray& display);

// Xft.dpi in the root window's resources ("Xft.dpi:\t120" among other lines), as Qt reads it:
// a whole number, 0 when missing or not a number.
int Dpi_Da_Risorse(const QByteArray& risorse);

// The platform's own factor for that Xft.dpi (Qt's base is 96 dpi).
qreal Densita_Da_Dpi(int dpi);

// What decides where Qt's platform will run.
struct AmbientePiattaforma
{
    QByteArray opzione_platform; // -platform NAME; empty when not given
    QByteArray opzione_display;  // -display NAME; empty when not given
    QByteArray qpa;              // QT_QPA_PLATFORM
    QByteArray display;          // DISPLAY
    QByteArray sessione;         // XDG_SESSION_TYPE
    QByteArray wayland;          // WAYLAND_DISPLAY
    bool fattori_qt = false;     // a variable that changes Qt's own screen factor (QT_SCREEN_SCALE_FACTORS ...)
};

// The X display to read when Qt will surely start its X11 platform there with its plain factor;
// nothing when it may start another one (offscreen, Wayland, a list of choices) or read the factor
// its own way: then only Qt itself can tell what it will see.
std::optional<QByteArray> Display_Da_Leggere(const AmbientePiattaforma& ambiente);

// The environment and the command line's platform options, as they are now.
AmbientePiattaforma Ambiente_Piattaforma(int argc, char* argv[]);
