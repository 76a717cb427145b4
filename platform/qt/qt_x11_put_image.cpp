/*
 * Copies rectangles of a 32-bit image into an X window with plain PutImage requests. Opening
 * compares the window's pixel layout with the image's, takes the server's request limit, and
 * prepares the row buffer and a graphics context. Putting packs rows into that buffer and queues
 * them in bands, which a flush then sends. It uses the connection, window, depth and context that
 * opening stored, so it has to follow a successful open.
 */
#include "platform/qt/qt_x11_put_image.h"

#include <xcb/xcb.h>

#include <QSysInfo>
#include <algorithm>
#include <cstring>

#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_x11_display.h"

namespace qm {

namespace {

// The fixed part of a PutImage request, in bytes, with room for the big-request length.
constexpr std::size_t kRequestHeader = 28;

// The window's attributes name its visual only by id, and the colour masks stand in the
// connection's setup, so the screens and their depths are searched for it. The result points into
// the setup, which the connection owns.
const xcb_visualtype_t* visualOf(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals))
                if (visuals.data->visual_id == id) return visuals.data;
    return nullptr;
}

// Depth counts the bits that carry meaning, not those stored: depth 24 commonly takes 32 bits a
// pixel. 0 means the server lists no such depth.
int bitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == depth) return formats.data->bits_per_pixel;
    return 0;
}

}  // namespace

QtX11ImagePut::~QtX11ImagePut() {
    close();
}

bool QtX11ImagePut::open(std::uint32_t window, QSize largest) {
    close();
    connection_ = x11Connection();
    if (!connection_ || !pixelsMatch(window)) return false;
    // The limit is in four-byte words: 65535 of them are 262140 bytes, which leaves 262112 for
    // pixels after the header.
    const std::size_t maxWords = xcb_get_maximum_request_length(connection_);
    maxBytes_ = maxWords * 4 > kRequestHeader ? maxWords * 4 - kRequestHeader : 0;
    if (maxBytes_ < static_cast<std::size_t>(largest.width()) * 4) return false;
    rows_.assign(static_cast<std::size_t>(largest.width()) * largest.height(), 0);
    window_ = window;
    // A nonzero gc_ marks the target as open, so it is set only once the checks have passed.
    gc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc_, window, 0, nullptr);
    return true;
}

// 32 bits a pixel with red, green and blue in the low three bytes of a word, and words in the
// machine's own byte order: what QImage::Format_RGB32 holds.
bool QtX11ImagePut::pixelsMatch(std::uint32_t window) {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!geometry || !attributes) return false;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_visualtype_t* visual = visualOf(setup, attributes->visual);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    const auto order = littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    depth_ = geometry->depth;
    return visual && (depth_ == 24 || depth_ == 32) && bitsPerPixel(setup, depth_) == 32 &&
           setup->image_byte_order == order && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

void QtX11ImagePut::close() {
    if (gc_ != 0 && connection_) xcb_free_gc(connection_, gc_);
    gc_ = 0;
    window_ = 0;
}

// Rows of the area in bands that each fit one request.
void QtX11ImagePut::put(const QImage& image, const QRect& area) {
    const QRect clipped = meet(area, image.rect());
    if (clipped.isEmpty()) return;
    const auto width = static_cast<std::size_t>(clipped.width());
    // Request and buffer both bound a band: at 262112 bytes a request and a width of 500, 131 rows
    // fit, but a buffer made for 500 by 100 holds it to 100.
    const std::size_t bandRows =
        std::min(maxBytes_ / (width * 4), rows_.size() / std::max<std::size_t>(width, 1));
    if (bandRows == 0) return;
    // Each scan line asked of the image is a call: rows are found from its first one.
    const uchar* bits = image.constBits() + clipped.left() * qsizetype{4};
    const qsizetype stride = image.bytesPerLine();
    for (int top = clipped.top(); top <= clipped.bottom();) {
        const int rows = std::min(static_cast<int>(bandRows), clipped.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row)
            std::memcpy(rows_.data() + row * width, bits + (top + row) * stride, width * 4);
        // The pixels are copied or written out before the call returns, so the next band can reuse
        // the buffer.
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(clipped.left()), static_cast<std::int16_t>(top), 0,
                      depth_, static_cast<std::uint32_t>(width * rows * 4),
                      reinterpret_cast<const std::uint8_t*>(rows_.data()));
        top += rows;
    }
}

void QtX11ImagePut::flush() {
    if (connection_) xcb_flush(connection_);
}

}  // namespace qm
