// The least that any X client showing new figures can cost on this machine: the wake-up floor's
// 10 ms sleep and pread, and on every second tick three small areas of new pixels put in its
// window and flushed, as the widget sends its changed spans at most once per 60 Hz frame.
// Nothing is parsed, drawn or laid out. Its window is the widget's size, on the same display
// set-up, so the X server and the compositor do for it what they do for the widget.

#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "floor_ticks.h"

namespace {

constexpr std::uint16_t kWidth = 328;
constexpr std::uint16_t kHeight = 143;
// About what a frame of the widget sends while every figure changes: three captions' changed
// glyphs, some 3.5 KB of pixels.
constexpr std::uint16_t kAreaWidth = 24;
constexpr std::uint16_t kAreaHeight = 12;
constexpr std::array<std::int16_t, 3> kAreaLefts{40, 150, 260};

struct Window {
    xcb_connection_t* connection;
    xcb_window_t id;
    xcb_gcontext_t gc;
    std::uint8_t depth;
};

bool openWindow(Window& window) {
    window.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(window.connection)) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(window.connection)).data;
    window.id = xcb_generate_id(window.connection);
    window.depth = screen->root_depth;
    xcb_create_window(window.connection, XCB_COPY_FROM_PARENT, window.id, screen->root,
                      static_cast<std::int16_t>(screen->width_in_pixels - kWidth - 20),
                      static_cast<std::int16_t>(screen->height_in_pixels - kHeight - 60), kWidth,
                      kHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(window.connection, window.id);
    window.gc = xcb_generate_id(window.connection);
    xcb_create_gc(window.connection, window.gc, window.id, 0, nullptr);
    return xcb_flush(window.connection) > 0;
}

void putFrame(const Window& window, std::vector<std::uint32_t>& pixels) {
    for (auto& pixel : pixels) pixel += 0x010101;
    for (const std::int16_t left : kAreaLefts)
        xcb_put_image(window.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, window.gc,
                      kAreaWidth, kAreaHeight, left, 40, 0, window.depth,
                      static_cast<std::uint32_t>(pixels.size() * 4),
                      reinterpret_cast<const std::uint8_t*>(pixels.data()));
    xcb_flush(window.connection);
}

}  // namespace

int main(int argc, char** argv) {
    const long ticks = (argc > 1 ? std::atol(argv[1]) : 60) * 100;
    const int fd = qm::bench::openMeminfo("put_floor");
    if (fd < 0) return 1;
    Window window{};
    if (!openWindow(window)) {
        std::fputs("put_floor: cannot open the display\n", stderr);
        return 1;
    }
    std::vector<std::uint32_t> pixels(std::size_t{kAreaWidth} * kAreaHeight, 0x202020);
    std::array<char, 8192> buffer;
    timespec due = qm::bench::now();
    for (long i = 0; i < ticks; ++i) {
        qm::bench::sleepUntilNextTick(due);
        if (::pread(fd, buffer.data(), buffer.size(), 0) < 0) return 1;
        if (i % 2 == 0) putFrame(window, pixels);
        if (xcb_connection_has_error(window.connection)) return 1;
    }
    xcb_disconnect(window.connection);
    return 0;
}
