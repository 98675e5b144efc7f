// The start-up benchmark's witness of pixels: starts a program on the X display and watches the
// root window with the X damage extension, so every program is timed the same way, by when its
// pixels reach the server, whatever it reports of itself.
//   usage: bench_damage_watch PROGRAM [ARGS...]
// Prints to stdout, the times as the wall clock in microseconds since the epoch:
//   pid <n>            once the program is started
//   start <us>         the clock read right before the program was started
// and, once told to stop (SIGTERM or SIGINT), after looking at the windows then on the screen:
//   first-damage <us>  the first pixels the program put on the screen ("-": none)
//   complete <us>      the first moment every pixel of every window then shown had been drawn at
//                      least once: its first complete frame ("-": some window never was)
//   complete-rss-kib <n> the program's resident memory read when the pixels of that moment came in
//   last-damage <us>   the last pixels before the stop
//   damages <n>        how many rectangles were drawn
//   window <x> <y> <w> <h> <us>  each window shown at the stop and when it was complete
// The program's standard output and error are this one's error output; it is ended when this
// program stops, and dies with it.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <string>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Danno
{
    long long us;
    int x, y, w, h;
    long rss_kib;
};

struct Finestra
{
    xcb_window_t id;
    int x, y, w, h;
    size_t mappata = 0; // its pixels count from this damage on: drawing below it came before
    long long completa = -1;
};

int g_segnale[2] = {-1, -1};

void ferma(int)
{
    const char c = 's';
    [[maybe_unused]] const ssize_t n = write(g_segnale[1], &c, 1);
}

long long adesso_us()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Resident memory from statm: one small read, cheap enough to do at every damage.
long rss_kib(pid_t pid)
{
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/proc/%d/statm", static_cast<int>(pid));
    const int fd = open(percorso, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char testo[128] = {};
    const ssize_t n = read(fd, testo, sizeof testo - 1);
    close(fd);
    long totale = 0, residenti = 0;
    if (n <= 0 || std::sscanf(testo, "%ld %ld", &totale, &residenti) != 2)
        return -1;
    return residenti * (sysconf(_SC_PAGESIZE) / 1024);
}

// The top-level windows being shown, in the root's coordinates, clipped to the screen.
std::vector<Finestra> finestre_mostrate(xcb_connection_t* c, const xcb_screen_t* schermo)
{
    std::vector<Finestra> mostrate;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> albero(
        xcb_query_tree_reply(c, xcb_query_tree(c, schermo->root), nullptr), &std::free);
    if (!albero)
        return mostrate;
    const xcb_window_t* figli = xcb_query_tree_children(albero.get());
    const int n = xcb_query_tree_children_length(albero.get());
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributi(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, figli[i]), nullptr), &std::free);
        if (!attributi || attributi->map_state != XCB_MAP_STATE_VIEWABLE
            || attributi->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, figli[i]), nullptr), &std::free);
        if (!g)
            continue;
        const int x0 = std::max(0, int(g->x)), y0 = std::max(0, int(g->y));
        const int x1 = std::min(int(schermo->width_in_pixels), g->x + g->width + 2 * g->border_width);
        const int y1 = std::min(int(schermo->height_in_pixels), g->y + g->height + 2 * g->border_width);
        if (x1 > x0 && y1 > y0)
            mostrate.push_back({figli[i], x0, y0, x1 - x0, y1 - y0});
    }
    return mostrate;
}

// The damage that made the window's every pixel drawn at least once; -1 when none did.
long long completa(Finestra& f, const std::vector<Danno>& danni, size_t& indice)
{
    std::vector<unsigned char> disegnato(size_t(f.w) * size_t(f.h), 0);
    size_t mancanti = disegnato.size();
    for (size_t i = f.mappata; i < danni.size(); ++i) {
        const Danno& d = danni[i];
        const int x0 = std::max(d.x, f.x), y0 = std::max(d.y, f.y);
        const int x1 = std::min(d.x + d.w, f.x + f.w), y1 = std::min(d.y + d.h, f.y + f.h);
        for (int y = y0; y < y1; ++y) {
            unsigned char* riga = &disegnato[size_t(y - f.y) * size_t(f.w)];
            for (int x = x0; x < x1; ++x) {
                mancanti -= riga[x - f.x] ^ 1;
                riga[x - f.x] = 1;
            }
        }
        if (mancanti == 0) {
            indice = i;
            return d.us;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int predefinito = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &predefinito);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_damage_watch: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* estensione = xcb_get_extension_data(c, &xcb_damage_id);
    if (!estensione || !estensione->present) {
        std::fprintf(stderr, "bench_damage_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < predefinito && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t* schermo = it.data;
    // Every rectangle as it is drawn, not a summary: the order of the drawing is what is timed.
    const xcb_damage_damage_t danno = xcb_generate_id(c);
    xcb_damage_create(c, danno, schermo->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // When each window comes on the screen: what was drawn where it lies before then is not its own.
    const uint32_t eventi = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, schermo->root, XCB_CW_EVENT_MASK, &eventi);
    // Watching for sure before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_damage_watch: the X server refused to watch the screen\n");
        return 1;
    }
    // A new damage object reports the whole screen once: that is no one's drawing.
    while (xcb_generic_event_t* e = xcb_poll_for_event(c))
        std::free(e);

    if (pipe2(g_segnale, O_CLOEXEC) != 0)
        return 1;
    struct sigaction azione{};
    azione.sa_handler = ferma;
    sigaction(SIGTERM, &azione, nullptr);
    sigaction(SIGINT, &azione, nullptr);

    const long long inizio = adesso_us();
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "bench_damage_watch: cannot start %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    std::printf("pid %d\nstart %lld\n", static_cast<int>(pid), inizio);
    std::fflush(stdout);

    std::vector<Danno> danni;
    danni.reserve(4096);
    std::vector<std::pair<xcb_window_t, size_t>> mappe;
    const int base = estensione->first_event;
    pollfd attese[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {g_segnale[0], POLLIN, 0}};
    bool fine = false;
    while (!fine) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == base + XCB_DAMAGE_NOTIFY) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                danni.push_back({adesso_us(), d->area.x, d->area.y, d->area.width, d->area.height, rss_kib(pid)});
            } else if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                mappe.emplace_back(reinterpret_cast<xcb_map_notify_event_t*>(e)->window, danni.size());
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c))
            break;
        if (poll(attese, 2, -1) < 0 && errno != EINTR)
            break;
        fine = attese[1].revents != 0;
    }

    std::vector<Finestra> finestre = finestre_mostrate(c, schermo);
    long long completo = finestre.empty() ? -1 : 0;
    long rss = -1;
    for (Finestra& f : finestre) {
        for (const auto& [id, da] : mappe)
            if (id == f.id)
                f.mappata = da;
        size_t indice = 0;
        f.completa = completa(f, danni, indice);
        if (f.completa < 0 || completo < 0) {
            completo = -1;
        } else if (f.completa >= completo) {
            completo = f.completa;
            rss = danni[indice].rss_kib;
        }
    }
    const auto tempo = [](long long us) { return us < 0 ? std::string("-") : std::to_string(us); };
    std::printf("first-damage %s\ncomplete %s\ncomplete-rss-kib %ld\nlast-damage %s\ndamages %zu\n",
                tempo(danni.empty() ? -1 : danni.front().us).c_str(), tempo(completo).c_str(), rss,
                tempo(danni.empty() ? -1 : danni.back().us).c_str(), danni.size());
    for (const Finestra& f : finestre)
        std::printf("window %d %d %d %d %s\n", f.x, f.y, f.w, f.h, tempo(f.completa).c_str());
    std::fflush(stdout);

    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return 0;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 0;
}
