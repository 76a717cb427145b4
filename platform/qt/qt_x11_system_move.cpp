/*
 * Finds out whether a window move can be left to the window manager, and hands one over. The first
 * half is a chain of blocking questions to the X server, in which a failed reply counts as a no.
 * The second half sends a client message to the root window and waits for no answer to it, so its
 * caller does not learn whether the move began.
 */
#include "platform/qt/qt_x11_system_move.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstring>
#include <string_view>

#include "platform/qt/qt_x11_display.h"

namespace qm {

namespace {

constexpr std::uint32_t kMoveResizeMove = 8;
constexpr std::uint32_t kButton1 = 1;
// The request comes from an ordinary program, not a pager.
constexpr std::uint32_t kSourceApplication = 1;

// The 1 asks for existing atoms only: a name that nobody has interned yet gives XCB_ATOM_NONE and
// is not created by the question.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    if (!reply) return XCB_ATOM_NONE;
    return reply->atom;
}

constexpr std::string_view kXWayland = "XWAYLAND";

bool hasXWaylandExtension(xcb_connection_t* connection) {
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
        connection,
        xcb_query_extension(connection, static_cast<std::uint16_t>(kXWayland.size()),
                            kXWayland.data()),
        nullptr));
    return reply && reply->present;
}

// XWayland before 23.1 has no extension of its own, but names every output after itself.
bool hasXWaylandOutput(xcb_connection_t* connection, xcb_window_t root) {
    // This reply belongs to xcb's own cache for the connection and must not be freed, hence the
    // plain pointer among the owned replies.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present) return false;
    // The "current" request returns what the server already knows, without making it probe the
    // outputs again.
    const XcbReply<xcb_randr_get_screen_resources_current_reply_t> resources(
        xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, root), nullptr));
    if (!resources) return false;
    // Points into the memory of `resources`, which therefore has to outlive the loop.
    const xcb_randr_output_t* outputs =
        xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        const XcbReply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
            connection,
            xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp),
            nullptr));
        // An output that cannot be read decides nothing; a later one may still carry the name.
        if (!info) continue;
        // The name in the reply has no terminating zero, so its length must come from the reply. A
        // prefix is enough for a match: XWAYLAND0 counts.
        const std::string_view name(
            reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
            static_cast<std::size_t>(xcb_randr_get_output_info_name_length(info.get())));
        if (name.starts_with(kXWayland)) return true;
    }
    return false;
}

bool serverIsXWayland(xcb_connection_t* connection) {
    // The outputs, one round trip each, are asked only when the extension is absent.
    return hasXWaylandExtension(connection) || hasXWaylandOutput(connection, x11Root(connection));
}

// The window manager's list, read now: a window manager that replaced another lists its own.
bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE) return false;
    constexpr std::uint32_t kMostAtoms = 4096;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, kMostAtoms),
        nullptr));
    // A property that is not set still gets a reply, with type none and format 0, so it ends here
    // too.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == wanted) return true;
    return false;
}

}  // namespace

bool QtX11SystemMove::available() {
    if (!connection_) return false;
    // An empty xwayland_ means not asked yet; a false is a kept answer as well and is not asked
    // again.
    if (!xwayland_) xwayland_ = serverIsXWayland(connection_);
    if (!*xwayland_) return false;
    return windowManagerSupports(connection_, x11Root(connection_),
                                 atomNamed(connection_, "_NET_WM_MOVERESIZE"));
}

void x11StartSystemMove(std::uint32_t window, Point pressDevice) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_window_t root = x11Root(connection);
    // The message takes root coordinates. A press at (30, 12) in a window whose corner is at (500,
    // 300) on the root goes out as (530, 312).
    const XcbReply<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, window, root,
                                  static_cast<std::int16_t>(pressDevice.x),
                                  static_cast<std::int16_t>(pressDevice.y)),
        nullptr));
    if (!onRoot) return;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomNamed(connection, "_NET_WM_MOVERESIZE");
    // The root position is signed and may be negative on either axis; the cast keeps its two's
    // complement form, so -5 travels as 0xfffffffb.
    message.data.data32[0] = static_cast<std::uint32_t>(onRoot->dst_x);
    message.data.data32[1] = static_cast<std::uint32_t>(onRoot->dst_y);
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = kButton1;
    message.data.data32[4] = kSourceApplication;
    // The window manager can take the pointer only once no grab of ours holds it.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // The window manager is the client that selects substructure redirection on the root, so this
    // mask is what brings the message to it.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // Sends the ungrab and the message now, in that order.
    xcb_flush(connection);
}

}  // namespace qm
