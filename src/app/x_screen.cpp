/*
 * Measures the primary monitor and the desktop's Xft.dpi straight from an X server, and decides
 * from the environment and command line whether that reading can stand in for what Qt's X11
 * platform will see. Ambiente_Piattaforma gathers the platform options and variables, and
 * Display_Da_Leggere names a display only when X11 with Qt's plain factor is certain.
 * Leggi_Schermo_X then opens one connection, finds the screen the display names, asks RandR 1.5
 * for its monitors and reads the root window's resources. Densita_Da_Dpi turns that dpi into a
 * factor.
 */
#include "app/x_screen.h"

#include <QList>
#include <cstdlib>
#include <memory>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {
// Densita_Da_Dpi divides by this: Xft.dpi 144 gives 1.5, 120 gives 1.25.
constexpr int DPI_BASE = 96;
// The property request's length is counted in 32-bit units, so this allows 4 MiB of resource text.
constexpr uint32_t LUNGHEZZA_RISORSE = 1 << 20; // in 32-bit units: more than any desktop writes

// XCB replies are allocated with malloc and belong to the caller, so they are released with
// std::free when the holder leaves scope.
template<typename T>
using Risposta = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Risposta<T> risposta(T* r)
{
    return Risposta<T>(r, &std::free);
}

// Counts `numero` down over the setup's root screens, so ":0.1" returns the second; null when the
// server has fewer screens.
xcb_screen_t* schermo_numero(xcb_connection_t* c, int numero)
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; --numero, xcb_screen_next(&it))
        if (numero == 0)
            return it.data;
    return nullptr;
}

// The primary monitor, else the first; the root window's size when RandR lists none, as Qt does.
std::optional<QSize> monitor_primario(xcb_connection_t* c, const xcb_screen_t& schermo)
{
    const xcb_query_extension_reply_t* estensione = xcb_get_extension_data(c, &xcb_randr_id);
    if (!estensione || !estensione->present)
        return std::nullopt;
    // Monitors only exist from RandR 1.5; an older or failed reply gives nothing.
    const auto versione =
        risposta(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!versione || versione->major_version < 1 || (versione->major_version == 1 && versione->minor_version < 5))
        return std::nullopt;
    // The final 1 asks for active monitors only.
    const auto monitori =
        risposta(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, schermo.root, 1), nullptr));
    if (!monitori)
        return std::nullopt;
    std::optional<QSize> primo;
    // A monitor marked primary wins at once; otherwise the first listed is kept.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitori.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const QSize dimensione(it.data->width, it.data->height);
        if (it.data->primary)
            return dimensione;
        if (!primo)
            primo = dimensione;
    }
    // With no monitors listed, the whole root window, e.g. 3840x1080 across two outputs.
    return primo ? primo : QSize(schermo.width_in_pixels, schermo.height_in_pixels);
}

QByteArray risorse(xcb_connection_t* c, const xcb_screen_t& schermo)
{
    const auto proprieta = risposta(xcb_get_property_reply(
        c, xcb_get_property(c, 0, schermo.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, LUNGHEZZA_RISORSE),
        nullptr));
    // An absent property, or one not in 8-bit format, gives empty text, which Dpi_Da_Risorse turns
    // into 0.
    if (!proprieta || proprieta->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(proprieta.get())),
                      xcb_get_property_value_length(proprieta.get()));
}
} // namespace

std::optional<SchermoX> Leggi_Schermo_X(const QByteArray& display)
{
    // xcb_connect writes here the screen number taken from the display name.
    int numero = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &numero), &xcb_disconnect);
    // A failed connection is still a connection object in an error state, not null; the deleter
    // disconnects it either way.
    if (xcb_connection_has_error(c.get()))
        return std::nullopt;
    const xcb_screen_t* schermo = schermo_numero(c.get(), numero);
    if (!schermo)
        return std::nullopt;
    const std::optional<QSize> pixel = monitor_primario(c.get(), *schermo);
    if (!pixel)
        return std::nullopt;
    return SchermoX{*pixel, Dpi_Da_Risorse(risorse(c.get(), *schermo))};
}

// The first line whose key is exactly Xft.dpi decides and ends the search, so "Xft.dpi: 96.5" or
// "-3" gives 0 even if a good line follows.
int Dpi_Da_Risorse(const QByteArray& risorse)
{
    for (const QByteArray& riga : risorse.split('\n')) {
        const qsizetype due_punti = riga.indexOf(':');
        if (due_punti < 0 || riga.left(due_punti).trimmed() != "Xft.dpi")
            continue;
        bool numero = false;
        const int dpi = riga.mid(due_punti + 1).trimmed().toInt(&numero);
        return numero && dpi > 0 ? dpi : 0;
    }
    return 0;
}

qreal Densita_Da_Dpi(int dpi)
{
    return dpi > 0 ? qreal(dpi) / DPI_BASE : 1.0;
}

std::optional<QByteArray> Display_Da_Leggere(const AmbientePiattaforma& ambiente)
{
    // The option wins over the variable, as in Qt; "xcb:options" is still the X11 platform.
    const QByteArray scelta = !ambiente.opzione_platform.isEmpty() ? ambiente.opzione_platform : ambiente.qpa;
    // Without a chosen platform, X11 is assumed unless the session says wayland or WAYLAND_DISPLAY
    // is set; a list such as "xcb;wayland" is neither "xcb" nor "xcb:…".
    const bool x11 = scelta.isEmpty() ? ambiente.sessione != "wayland" && ambiente.wayland.isEmpty()
                                      : scelta == "xcb" || scelta.startsWith("xcb:");
    if (!x11 || ambiente.fattori_qt)
        return std::nullopt;
    // As with the platform, the option wins over DISPLAY.
    const QByteArray display = ambiente.opzione_display.isEmpty() ? ambiente.display : ambiente.opzione_display;
    if (display.isEmpty())
        return std::nullopt;
    return display;
}

AmbientePiattaforma Ambiente_Piattaforma(int argc, char* argv[])
{
    AmbientePiattaforma ambiente;
    // Starts past the program name; a flag in last place has no value and is skipped, and a
    // repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray opzione(argv[i]);
        if (opzione == "-platform" || opzione == "--platform")
            ambiente.opzione_platform = argv[i + 1];
        else if (opzione == "-display" || opzione == "--display")
            ambiente.opzione_display = argv[i + 1];
    }
    ambiente.qpa = qgetenv("QT_QPA_PLATFORM");
    ambiente.display = qgetenv("DISPLAY");
    ambiente.sessione = qgetenv("XDG_SESSION_TYPE");
    ambiente.wayland = qgetenv("WAYLAND_DISPLAY");
    // Any single one of these being set is enough.
    for (const char* variabile : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI",
                                  "QT_FONT_DPI", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        ambiente.fattori_qt = ambiente.fattori_qt || qEnvironmentVariableIsSet(variabile);
    return ambiente;
}
