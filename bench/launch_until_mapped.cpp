// Starts a program on the current X display and reports, to the
// microsecond, when its windows with the given titles are mapped: the
// first one counted from exec, each later one from the moment the keys
// sent to the window before it were delivered, and also from the moment
// the window before it was unmapped (closed). Ends the program from outside
// once the last window is mapped and reports its peak resident memory.
//
//   launch_until_mapped [--read SECONDS] TITLE [--key KEYS TITLE]... -- PROGRAM [ARGS...]
//
// With --read, the keys for each window are sent that long after it is
// mapped, as a user reads a window before answering it; keys are always sent
// 20 ms into a tenth of a second of the monotonic clock (NextKeyMoment).
//
// Prints lines "mapped TITLE SECONDS", "after_close TITLE SECONDS" (for a
// window whose predecessor was seen to close first) and "peak_rss_kb N".
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Step {
    std::string keys; // sent before waiting; empty for the first window
    std::string title;
};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

std::string WindowTitle(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t utf8Name)
{
    for (const xcb_atom_t property : {utf8Name, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
        const auto cookie =
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                 &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0) {
            return {static_cast<const char *>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
        }
    }
    return {};
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Waits for a top-level window with this title to be mapped; returns it.
// Notes when the given earlier window is unmapped on the way.
xcb_window_t WaitForMap(xcb_connection_t *connection, const std::string &title, xcb_atom_t utf8Name,
                        xcb_window_t earlier, Clock::time_point *earlierUnmapped)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const auto type = event->response_type & 0x7F;
        if (type == XCB_UNMAP_NOTIFY && earlier != XCB_WINDOW_NONE &&
            reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window == earlier) {
            *earlierUnmapped = Clock::now();
            continue;
        }
        if (type != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (WindowTitle(connection, map->window, utf8Name) == title) {
            return map->window;
        }
    }
    std::fprintf(stderr, "launch_until_mapped: the X connection closed\n");
    std::exit(2);
}

// A key that clicks a button starts Qt's 100 ms click animation on a
// coarse timer, which Qt moves by up to 5 ms towards a whole tenth of a
// second of the monotonic clock: it fires 95 or 105 ms after the press,
// depending on where in its tenth the press fell. Keys sent at any moment
// make a median flip by 10 ms from run to run, for any program; sent at
// the same moment of a tenth (20 ms into it, so that the press, a few ms
// later, is still early in it), every run gets the same 95 ms.
Clock::time_point NextKeyMoment(Clock::time_point now)
{
    constexpr std::chrono::milliseconds kTenth{100};
    constexpr std::chrono::milliseconds kIntoTheTenth{20};
    const auto sinceTenth = now.time_since_epoch() % kTenth;
    Clock::time_point moment = now - sinceTenth + kIntoTheTenth;
    if (moment < now) {
        moment += kTenth;
    }
    return moment;
}

int Usage()
{
    std::fprintf(stderr, "usage: launch_until_mapped [--read SECONDS] TITLE [--key KEYS TITLE]... -- PROGRAM "
                         "[ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<Step> steps;
    int arg = 1;
    double readSeconds = 0;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--read") == 0) {
        readSeconds = std::atof(argv[arg + 1]);
        arg += 2;
    }
    if (arg >= argc) {
        return Usage();
    }
    steps.push_back({{}, argv[arg++]});
    while (arg + 2 < argc && std::strcmp(argv[arg], "--key") == 0) {
        steps.push_back({argv[arg + 1], argv[arg + 2]});
        arg += 3;
    }
    if (arg >= argc || std::strcmp(argv[arg], "--") != 0 || arg + 1 >= argc) {
        return Usage();
    }
    char **program = argv + arg + 1;

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "launch_until_mapped: no X display\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t utf8Name = Atom(connection, "_NET_WM_NAME");
    xcb_flush(connection);

    Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        std::perror("launch_until_mapped: exec");
        _exit(127);
    }

    xcb_window_t lastMapped = XCB_WINDOW_NONE;
    for (const Step &step : steps) {
        if (!step.keys.empty()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(readSeconds));
            std::this_thread::sleep_until(NextKeyMoment(Clock::now()));
            // The window that asked gets the keyboard, as a window manager
            // would give it; the clock starts once the keys are sent.
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, lastMapped, XCB_CURRENT_TIME);
            xcb_flush(connection);
            const std::string press = "xdotool key " + step.keys;
            if (std::system(press.c_str()) != 0) {
                std::fprintf(stderr, "launch_until_mapped: xdotool failed\n");
            }
            start = Clock::now();
        }
        Clock::time_point closed{};
        lastMapped = WaitForMap(connection, step.title, utf8Name, lastMapped, &closed);
        const Clock::time_point mapped = Clock::now();
        std::printf("mapped %s %.6f\n", step.title.c_str(),
                    std::chrono::duration<double>(mapped - start).count());
        if (closed != Clock::time_point{}) {
            std::printf("after_close %s %.6f\n", step.title.c_str(),
                        std::chrono::duration<double>(mapped - closed).count());
        }
        std::fflush(stdout);
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    xcb_disconnect(connection);
    return 0;
}
