#include "platform/qt/qt_x11_display.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <string>

#include "platform/port/exception.h"

namespace qm {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

// "xcb" or "xcb:options"; a list of fallbacks leaves the choice to Qt.
bool platformIsXcb() {
    const QByteArray platform = qgetenv(kPlatformVariable);
    return platform == "xcb" || platform.startsWith("xcb:");
}

}  // namespace

void preferX11Platform() {
    if (!qEnvironmentVariableIsSet(kPlatformVariable)) qputenv(kPlatformVariable, "xcb");
    // With shared-memory images every repaint of the backing store waits for a round trip to
    // the server; plain image uploads are cheaper for a window this small repainted 100 times a
    // second.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event dispatcher wakes for a tick with less work than the GLib one, and the
    // program has no GLib sources to serve.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

bool x11DisplayOpens() {
    if (!platformIsXcb()) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return !failed;
}

void requireX11Display() {
    if (!platformIsXcb() || x11DisplayOpens()) return;
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    throw Exception("Cannot open X display \"" + display + "\"");
}

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t x11Root(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return XCB_WINDOW_NONE;
    return screen->root;
}

void flushX11Requests(xcb_connection_t* connection) {
    if (connection) xcb_flush(connection);
}

}  // namespace qm
