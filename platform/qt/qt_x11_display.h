#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

struct xcb_connection_t;

namespace qm {

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};

// A reply that libxcb allocated for the caller, who frees it with free(); empty where the
// request failed.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// Qt's own connection to the X server, or nullptr on another platform. The check is by name:
// the offscreen platform answers as X11 too, with no connection or one of its own.
xcb_connection_t* x11Connection();

// The root window of the connection's first screen; XCB_WINDOW_NONE where the server lists no
// screen.
std::uint32_t x11Root(xcb_connection_t* connection);

// Makes Qt use X11 unless the user chose a platform: on a Wayland session the window must
// place itself, which only XWayland allows.
void preferX11Platform();

// Whether Qt is to use X11 and its display can be opened.
bool x11DisplayOpens();

// Throws qm::Exception when Qt is to use X11 and the display cannot be opened, where Qt itself
// would abort.
void requireX11Display();

// Sends every queued X request of `connection` (x11Connection()) now; nothing without one.
// Qt flushes its connection only when it handles X events or paints, so a request made on a
// timer tick with nothing to paint (an opacity step) would wait for the next input event.
void flushX11Requests(xcb_connection_t* connection);

}  // namespace qm
