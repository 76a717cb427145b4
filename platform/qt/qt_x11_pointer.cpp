#include "platform/qt/qt_x11_pointer.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/qt/qt_x11_display.h"

namespace qm {

bool pointerButtonHeld() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return false;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply) return false;
    constexpr unsigned kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const bool held = (reply->mask & kButtons) != 0;
    std::free(reply);
    return held;
}

}  // namespace qm
