// Times a program to its windows on the screen, from the X server's MapNotify events. It starts
// the command in a process group of its own and ends the group when it has its figure.
//
//   mapwatch --name TITLE -- command...
//       milliseconds from the start to the first window of that title on the screen, with the
//       program's resident and peak memory and CPU time at that moment
//   mapwatch --override -- command...
//       the same for the first override-redirect window (a message of Sunveil, a line of osd_cat)
//   mapwatch --name TITLE --click X Y [--settle SECONDS] -- command...
//       once the titled window is up and has settled, clicks at (X, Y) in it and gives the
//       milliseconds from the click to the first override-redirect window
//   mapwatch (--name TITLE | --override) --count N [--also PID] -- command...
//       after the first such window, the CPU time the program spends per window over the next N
//       of them; with --also, that of another process too (the X server)
//
// Windows are matched by title only on a display without a window manager, where top-level
// windows are children of the root. Every figure goes to standard output as key=value pairs.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

std::string property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t atom)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return {};
    const std::string value(static_cast<const char *>(xcb_get_property_value(reply)),
                            std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// A value of /proc/<pid>/status in KiB ("VmRSS:", "VmHWM:").
long statusValue(pid_t pid, const char *key)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            value = std::atol(line + std::strlen(key));
    }
    std::fclose(file);
    return value;
}

// The user and system CPU time of the process, in milliseconds.
double cpuMs(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE *file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return -1;
    char buffer[2048];
    const std::size_t size = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[size] = '\0';
    const char *after = std::strrchr(buffer, ')');
    if (after == nullptr)
        return -1;
    unsigned long utime = 0;
    unsigned long stime = 0;
    // After the command name: the state (field 3) ... utime and stime (fields 14 and 15).
    if (std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime,
                    &stime) != 2)
        return -1;
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

int usage()
{
    std::fputs("usage: mapwatch [--name TITLE] [--override] [--click X Y] [--settle SECONDS]\n"
               "                [--count N] [--also PID] [--timeout SECONDS] -- command...\n",
               stderr);
    return 2;
}

struct Options
{
    std::string title;
    bool overrideRedirect = false;
    std::optional<std::pair<int, int>> click;
    double settleMs = 1500;
    int count = 0;
    pid_t also = 0;
    double timeoutMs = 120000;
    int command = 0;
};

std::optional<Options> parse(int argc, char *argv[])
{
    Options options;
    int at = 1;
    for (; at < argc; ++at) {
        const std::string argument = argv[at];
        if (argument == "--name" && at + 1 < argc)
            options.title = argv[++at];
        else if (argument == "--override")
            options.overrideRedirect = true;
        else if (argument == "--click" && at + 2 < argc) {
            options.click = std::make_pair(std::atoi(argv[at + 1]), std::atoi(argv[at + 2]));
            at += 2;
        } else if (argument == "--settle" && at + 1 < argc)
            options.settleMs = std::atof(argv[++at]) * 1000.0;
        else if (argument == "--count" && at + 1 < argc)
            options.count = std::atoi(argv[++at]);
        else if (argument == "--also" && at + 1 < argc)
            options.also = pid_t(std::atoi(argv[++at]));
        else if (argument == "--timeout" && at + 1 < argc)
            options.timeoutMs = std::atof(argv[++at]) * 1000.0;
        else if (argument == "--") {
            ++at;
            break;
        } else
            return std::nullopt;
    }
    options.command = at;
    if (at >= argc || (options.title.empty() && !options.overrideRedirect) ||
        (options.click && (options.title.empty() || !options.overrideRedirect)))
        return std::nullopt;
    return options;
}

class Watch
{
public:
    explicit Watch(xcb_connection_t *connection)
        : m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
        , m_netWmName(atom(connection, "_NET_WM_NAME"))
    {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    // The server has done everything asked of it once this answer is back.
    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // Waits for the next window mapped that is override-redirect (overrideRedirect) or has the
    // title; gives the window, or nothing when the time is up or the program ended.
    std::optional<xcb_window_t> next(bool overrideRedirect, const std::string &title,
                                     double deadline, pid_t child)
    {
        pollfd watched{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                std::optional<xcb_window_t> found;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    const bool matches =
                        overrideRedirect
                            ? map->override_redirect != 0
                            : property(m_connection, map->window, m_netWmName) == title ||
                                  property(m_connection, map->window, XCB_ATOM_WM_NAME) == title;
                    if (matches)
                        found = map->window;
                }
                std::free(event);
                if (found)
                    return found;
            }
            if (xcb_connection_has_error(m_connection) != 0)
                return std::nullopt;
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fputs("mapwatch: the program ended\n", stderr);
                return std::nullopt;
            }
            const double left = deadline - nowMs();
            if (left <= 0) {
                std::fputs("mapwatch: timed out\n", stderr);
                return std::nullopt;
            }
            poll(&watched, 1, std::min(int(left) + 1, 200));
        }
    }

    // A left click at (x, y) in the window, through the XTEST extension.
    void click(xcb_window_t window, int x, int y)
    {
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, window, m_root, std::int16_t(x),
                                      std::int16_t(y)),
            nullptr);
        if (at == nullptr)
            return;
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, at->dst_x,
                            at->dst_y, 0);
        std::free(at);
        sync();
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        sync();
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_netWmName;
};

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return usage();
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("mapwatch: no X display\n", stderr);
        return 1;
    }
    Watch watch(connection);

    const double started = nowMs();
    const double deadline = started + options->timeoutMs;
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[options->command], argv + options->command);
        std::perror("mapwatch: exec");
        _exit(127);
    }
    setpgid(child, child);

    int status = 1;
    if (options->click) {
        // The window, settled; then the click, and the message it brings.
        if (const auto window = watch.next(false, options->title, deadline, child)) {
            usleep(useconds_t(options->settleMs * 1000));
            const double clicked = nowMs();
            watch.click(*window, options->click->first, options->click->second);
            if (watch.next(true, {}, deadline, child)) {
                std::printf("ms=%.1f\n", nowMs() - clicked);
                status = 0;
            }
        }
    } else if (options->count > 0) {
        const bool byTitle = !options->title.empty();
        if (watch.next(!byTitle, options->title, deadline, child)) {
            const double firstCpu = cpuMs(child);
            const double firstAlso = options->also > 0 ? cpuMs(options->also) : 0;
            const double first = nowMs();
            int seen = 0;
            while (seen < options->count && watch.next(!byTitle, options->title, deadline, child))
                ++seen;
            if (seen == options->count) {
                const double cpu = cpuMs(child) - firstCpu;
                const double also = options->also > 0 ? cpuMs(options->also) - firstAlso : 0;
                std::printf("messages=%d seconds=%.1f cpu_ms=%.0f cpu_per_message_ms=%.2f "
                            "also_cpu_ms=%.0f also_per_message_ms=%.2f\n",
                            seen, (nowMs() - first) / 1000.0, cpu, cpu / seen, also, also / seen);
                status = 0;
            }
        }
    } else if (watch.next(options->overrideRedirect, options->title, deadline, child)) {
        std::printf("ms=%.1f rss_kib=%ld peak_kib=%ld cpu_ms=%.0f\n", nowMs() - started,
                    statusValue(child, "VmRSS:"), statusValue(child, "VmHWM:"), cpuMs(child));
        status = 0;
    }
    std::fflush(stdout);
    kill(-child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    return status;
}
