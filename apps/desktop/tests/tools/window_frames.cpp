// Benchmark tool: reads an X11 window's pixels every few milliseconds for a
// number of seconds and prints, as CLOCK_REALTIME nanoseconds, when the window
// first showed more than one colour and when it first showed the picture it
// ends with (the page painted with its fonts), then how often the picture changed.
//   usage: window_frames <window id> <seconds>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Frame {
    std::int64_t at = 0;
    std::uint64_t hash = 0;
    bool blank = true;
};

// FNV-1a over the pixels; blank when every pixel has the first one's value.
Frame read_frame(Display* display, Window window) {
    Frame frame{now_ns()};
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return frame;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return frame;
    std::uint64_t hash = 1469598103934665603ULL;
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            frame.blank = frame.blank && pixel == first;
            hash = (hash ^ pixel) * 1099511628211ULL;
        }
    XDestroyImage(image);
    frame.hash = hash;
    return frame;
}

int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_frames <window id> <seconds>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_frames: no display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const std::int64_t until = now_ns() + static_cast<std::int64_t>(std::atof(argv[2]) * 1e9);

    std::vector<Frame> changes;
    while (now_ns() < until) {
        Frame frame = read_frame(display, window);
        if (changes.empty() || changes.back().hash != frame.hash)
            changes.push_back(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);

    std::int64_t first_drawn = 0;
    for (const Frame& frame : changes)
        if (!frame.blank) {
            first_drawn = frame.at;
            break;
        }
    // Only changes are kept, so the last one is when the final picture appeared.
    const std::int64_t settled = changes.back().blank ? 0 : changes.back().at;
    std::printf("%lld %lld %zu\n", static_cast<long long>(first_drawn), static_cast<long long>(settled),
                changes.size());
    return 0;
}
