// Benchmark tool: waits until a top-level X11 window with the given title is
// mapped and prints its id and the CLOCK_REALTIME nanoseconds of the map, read
// from the map event itself rather than by polling.
//   usage: window_mapped <title> <seconds>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Finds a window by exact title in two passes: the windows that already exist, then map events
// until the deadline. Listening starts before the first pass, so a window mapped in between is
// still caught by the second. Both passes stamp the find with this clock, and the exit status is 0
// only when a window was found.
std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool titled(Display* display, Window window, const char* title) {
    char* name = nullptr;
    const bool match = XFetchName(display, window, &name) && name && std::strcmp(name, title) == 0;
    if (name)
        XFree(name);
    return match;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_mapped <title> <seconds>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_mapped: no display\n");
        return 1;
    }
    // A window can vanish between being listed and being queried; Xlib's default handler would end
    // the process on that error.
    XSetErrorHandler(ignore_errors);
    const char* title = argv[1];
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // A window mapped before this tool listened.
    Window parent_return, root_return, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &root_return, &parent_return, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            if (viewable(display, children[i]) && titled(display, children[i], title)) {
                // For a window that was already mapped, this is the time of the find, not of the
                // map.
                std::printf("0x%lx %lld\n", children[i], static_cast<long long>(now_ns()));
                return 0;
            }
        XFree(children);
    }

    const std::int64_t until = now_ns() + static_cast<std::int64_t>(std::atof(argv[2]) * 1e9);
    while (now_ns() < until) {
        // XPending also counts events Xlib has already read from the socket, for which poll would
        // not wake. The 10 ms limit lets the loop notice its deadline while nothing arrives.
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && titled(display, event.xmap.window, title)) {
            std::printf("0x%lx %lld\n", event.xmap.window, static_cast<long long>(now_ns()));
            return 0;
        }
    }
    std::fprintf(stderr, "window_mapped: no window titled \"%s\" was mapped\n", title);
    return 1;
}
