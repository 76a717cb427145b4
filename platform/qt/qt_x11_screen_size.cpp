/*
 * Asks the X server for the root window's size, and watches Qt's native events for RandR's
 * screen-change notice. The watch installs its filter only when there is a connection and the
 * server has RandR. A set screenChangeEvent_ records that it did, and the destructor goes by it.
 */
#include "platform/qt/qt_x11_screen_size.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>

#include "platform/qt/qt_x11_display.h"

namespace qm {

std::optional<Size> x11ScreenSize() {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return std::nullopt;
    const xcb_window_t root = x11Root(connection);
    if (root == XCB_WINDOW_NONE) return std::nullopt;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), nullptr));
    if (!geometry) return std::nullopt;
    return Size{geometry->width, geometry->height};
}

// Qt selects RandR's screen-change notices on the root window itself; they arrive on its
// connection, where a filter sees them before Qt does.
QtX11ScreenResizeWatch::QtX11ScreenResizeWatch(std::function<void()> resized)
    : resized_(std::move(resized)) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present) return;
    // The server assigns each extension its first event number, so the number to compare with is
    // known only at run time.
    screenChangeEvent_ =
        static_cast<std::uint8_t>(randr->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY);
    qGuiApp->installNativeEventFilter(this);
}

QtX11ScreenResizeWatch::~QtX11ScreenResizeWatch() {
    // qGuiApp is null once the application object is gone, and there is no filter to take out
    // then.
    if (screenChangeEvent_ && qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool QtX11ScreenResizeWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                               qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t kSentByClient = 0x80;
    // The top bit marks an event sent by a client; with it masked off, 0xd9 compares as 0x59.
    if ((event->response_type & ~kSentByClient) == screenChangeEvent_) resized_();
    return false;
}

}  // namespace qm
