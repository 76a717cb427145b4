/*
 * Asks the X server in a blocking round trip which buttons are down, and gives its two callers
 * opposite defaults where no answer comes.
 */
#include "platform/qt/qt_x11_pointer.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

#include "platform/qt/qt_x11_display.h"

namespace qm {

namespace {

// The buttons and modifiers held now, as the server has them; none where it cannot be asked.
std::optional<std::uint16_t> pointerMask() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return std::nullopt;
    const xcb_window_t root = x11Root(connection);
    if (root == XCB_WINDOW_NONE) return std::nullopt;
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!reply) return std::nullopt;
    return reply->mask;
}

}  // namespace

bool pointerButtonHeld() {
    // The wheel, which X reports as buttons 4 and 5, does not count as held.
    constexpr unsigned kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const std::optional<std::uint16_t> mask = pointerMask();
    return mask && (*mask & kButtons) != 0;
}

bool x11LeftButtonDown() {
    const std::optional<std::uint16_t> mask = pointerMask();
    // An unknown state counts as down, so only a release the server confirms refuses the drag.
    return !mask || (*mask & XCB_KEY_BUT_MASK_BUTTON_1) != 0;
}

}  // namespace qm
