#include "platform/qt/qt_x11_pointer.h"

#include <xcb/xcb.h>

#include "platform/qt/qt_x11_display.h"

namespace qm {

bool pointerButtonHeld() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const xcb_window_t root = x11Root(connection);
    if (root == XCB_WINDOW_NONE) return false;
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!reply) return false;
    constexpr unsigned kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    return (reply->mask & kButtons) != 0;
}

}  // namespace qm
