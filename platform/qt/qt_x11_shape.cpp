/*
 * Turns a region into X rectangles and sends them as the window's bounding shape, without waiting
 * for an answer: true means that the request went out, not that the server accepted it.
 */
#include "platform/qt/qt_x11_shape.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/qt/qt_x11_display.h"

namespace qm {

bool setDeviceShape(QWidget& window, const QRegion& deviceRegion) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<std::size_t>(deviceRegion.rectCount()));
    for (const QRect& r : deviceRegion)
        rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()),
                         static_cast<std::uint16_t>(r.height())});
    // Set replaces the former shape instead of adding to it, so an empty region leaves nothing of
    // the window showing.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window.winId()), 0,
                         0, static_cast<std::uint32_t>(rects.size()), rects.data());
    // xcb only queues requests; unflushed, the shape could wait for later traffic.
    xcb_flush(connection);
    return true;
}

}  // namespace qm
