/*
 * Turns a colour-keyed picture into a region and gives an X window that region as its shape. The
 * region is built row by row from runs of pixels that differ from the key, then sent as a list of
 * rectangles through the X shape extension.
 */
#include "platform/qt/qt_shape.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

#include "platform/qt/qt_x11_display.h"

namespace qm {

QRegion regionWithout(const QImage& content, Rgb key) {
    // One known 32-bit layout lets the rows be read as QRgb; the top byte is masked out of each
    // comparison.
    const QImage image = content.convertToFormat(QImage::Format_RGB32);
    const QRgb hole = qRgb(key.r, key.g, key.b) & RGB_MASK;
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && (line[x] & RGB_MASK) == hole) ++x;
            // A row of key, A, B, key gives one rectangle at x 1, 2 wide. If the row ends in key
            // pixels, start equals the width and nothing is added.
            const int start = x;
            while (x < image.width() && (line[x] & RGB_MASK) != hole) ++x;
            if (x > start) region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

bool setDeviceShape(QWidget& window, const QRegion& deviceRegion) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<std::size_t>(deviceRegion.rectCount()));
    for (const QRect& r : deviceRegion)
        rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()),
                         static_cast<std::uint16_t>(r.height())});
    // SET replaces the earlier shape, so an empty region leaves nothing of the window visible.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window.winId()), 0,
                         0, static_cast<std::uint32_t>(rects.size()), rects.data());
    // xcb buffers requests; without the flush the shape could wait for later traffic.
    xcb_flush(connection);
    return true;
}

}  // namespace qm
