// Watches the X server for a top-level window whose _NET_WM_WINDOW_OPACITY rises to the fully
// faded-in value, and prints the server's timestamps of that rise. Started before the widget;
// prints "ready" once it listens. Exits 0 with the figures, 1 on a timeout or an X error.

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace qm::bench {
namespace {

constexpr int kFadedIn = 220;

xcb_atom_t internAtom(xcb_connection_t* x, const char* name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The window's opacity as an alpha of 0..255; a window without the property is opaque.
int alphaOf(xcb_connection_t* x, xcb_window_t window, xcb_atom_t opacity) {
    const auto cookie = xcb_get_property(x, 0, window, opacity, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    int alpha = 255;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        std::uint32_t value;
        std::memcpy(&value, xcb_get_property_value(reply), 4);
        alpha = static_cast<int>(std::lround(value * 255.0 / 0xffffffffu));
    }
    std::free(reply);
    return alpha;
}

void listen(xcb_connection_t* x, xcb_window_t window, std::uint32_t mask) {
    xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &mask);
}

// The server times of every opacity change of the first window whose opacity reaches
// kFadedIn, up to the last one: the fade has ended once no change follows for kQuietMs. A value
// is read after its notice arrives, so a busy watcher may read a later value than the one that
// changed; only the times and the count are relied on.
std::optional<std::vector<std::uint32_t>> watch(xcb_connection_t* x, xcb_window_t root,
                                                int timeoutMs) {
    constexpr int kQuietMs = 300;
    const xcb_atom_t opacity = internAtom(x, "_NET_WM_WINDOW_OPACITY");
    listen(x, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    xcb_flush(x);
    std::printf("ready\n");
    std::fflush(stdout);

    std::vector<std::pair<xcb_window_t, std::vector<std::uint32_t>>> windows;
    std::optional<xcb_window_t> fadedIn;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto lastChange = Clock::now();
    pollfd descriptor{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() < deadline) {
        if (fadedIn && Clock::now() - lastChange > std::chrono::milliseconds(kQuietMs)) {
            for (auto& [window, times] : windows)
                if (window == *fadedIn) return times;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x)) return std::nullopt;
            ::poll(&descriptor, 1, 20);
            continue;
        }
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            listen(x, created->window, XCB_EVENT_MASK_PROPERTY_CHANGE);
            xcb_flush(x);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (changed->atom == opacity) {
                auto it = windows.begin();
                while (it != windows.end() && it->first != changed->window) ++it;
                if (it == windows.end()) it = windows.insert(windows.end(), {changed->window, {}});
                it->second.push_back(changed->time);
                lastChange = Clock::now();
                if (!fadedIn && alphaOf(x, changed->window, opacity) == kFadedIn)
                    fadedIn = changed->window;
            }
        }
        std::free(event);
    }
    return std::nullopt;
}

// The fade-in's 44 steps are the window's last 44 opacity changes; a change before them is the
// opacity 0 that the window is created with.
void report(const std::vector<std::uint32_t>& times) {
    constexpr std::size_t kSteps = 44;
    const std::size_t steps = std::min(times.size(), kSteps);
    const std::size_t firstStep = times.size() - steps;
    const double span = times.back() - times[firstStep];
    const double perStep = steps > 1 ? span / static_cast<double>(steps - 1) : 0;
    std::printf("fade-in opacity changes seen: %zu (44 steps expected, after the initial 0)\n",
                times.size());
    std::printf("fade-in first step to 220: %.0f ms over %zu intervals, %.2f ms per step\n", span,
                steps - 1, perStep);
    if (firstStep > 0) {
        std::printf("fade-in from the window's first opacity (0) to 220: %u ms\n",
                    times.back() - times[firstStep - 1]);
    }
    std::printf("fade-in wall time (44 ticks at the measured step): %.0f ms (nominal 440 ms)\n",
                perStep * static_cast<double>(kSteps));
}

}  // namespace
}  // namespace qm::bench

int main(int argc, char** argv) {
    const int timeoutMs = argc > 1 ? std::atoi(argv[1]) : 15000;
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "fade_watch: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const auto changes = qm::bench::watch(x, screens.data->root, timeoutMs);
    xcb_disconnect(x);
    if (!changes) {
        std::printf("fade-in: no window reached opacity 220 within %d ms\n", timeoutMs);
        return 1;
    }
    qm::bench::report(*changes);
    return 0;
}
