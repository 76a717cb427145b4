/*
 * Carries out the Backend calls with Qt Widgets on X11, mostly by passing each one to the window
 * or to a helper for fonts, timers, screens, menus or accessibility. The constructor starts the
 * application and hooks its event dispatcher; run() then turns the loop, and each time it is about
 * to wait, beforeWait finishes the pass. The window comes later, through createWindow, and draws
 * with the backend's own fonts and bitmaps. Until then the calls that go through window() throw.
 */
#include "platform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QStyleHints>
#include <chrono>
#include <cstdlib>

#include "platform/port/exception.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_icon.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_tooltips.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_x11_display.h"

namespace qm {

// Qt sees only the program name: the program takes no command line, not even Qt's options.
QtBackend::QtBackend(const ProgramIdentity& identity, std::string programPath)
    : programPath_(std::move(programPath)),
      argv_{programPath_.data(), nullptr},
      application_(argc_, argv_),
      x11_(x11Connection()),
      systemMove_(x11_) {
    const QString name = QString::fromStdString(identity.name);
    QApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name);
    // The program ends through its own commands only, never because a box closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new QtStyle);
    // There is a dispatcher to connect to only because application_ was already built in the
    // initializer list.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &application_, [this] { beforeWait(); });
    // Qt keeps the accessible it first makes for an object, so the factory has to be in place
    // before the window exists. announceAccessibleChange gives up on an accessible that is not a
    // QtWindowAccessible.
    installWindowAccessibleFactory();
}

// Defined here because the header only declares QtWindow, and unique_ptr needs the whole type to
// delete it. Members go in reverse order of declaration, so the window is gone before the timers,
// bitmaps, fonts and application it uses.
QtBackend::~QtBackend() = default;

void QtBackend::beforeWait() {
    // The loop can turn before createWindow, so a null window is no error here. Painting makes X
    // requests of its own and must come before the flush, or they could sit in the buffer while
    // the thread sleeps.
    if (window_) window_->paintPending();
    flushX11Requests(x11_);
    held_.beforeWait();
}

void QtBackend::noWindow() {
    throw Exception("The window does not exist yet");
}

void QtBackend::setTitle(const std::string& title) {
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

int QtBackend::run() {
    return QApplication::exec();
}

// Only tells the loop to leave: control returns to the caller first, and run() then returns this
// status.
void QtBackend::quit(int exitStatus) {
    QCoreApplication::exit(exitStatus);
}

// Ends the process on the spot: no destructor or atexit handler runs, so whatever must be kept has
// to be written before this call.
void QtBackend::exitProcess(int exitStatus) {
    std::_Exit(exitStatus);
}

void QtBackend::createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                             std::span<const std::uint8_t> icon) {
    // window_ stays null until the QtWindow constructor has returned, so a call back into the
    // backend from there would still throw in window().
    window_ =
        std::make_unique<QtWindow>(sink, fonts_, bitmaps_, bounds, QString::fromStdString(caption));
    window_->wokenBy(
        [this](std::chrono::nanoseconds within) { return timers_.ticksWithin(within); });
    // An empty icon is allowed and leaves Qt's default in place.
    if (icon.empty()) return;
    const QIcon windowIcon = iconFromIco(icon);
    // The application's icon serves the windows that set none of their own.
    QApplication::setWindowIcon(windowIcon);
    window_->setWindowIcon(windowIcon);
}

void QtBackend::showWindow() {
    window().showShaped();
}

void QtBackend::setLayered(Rgb key, std::uint8_t alpha) {
    window().setLayered(key, alpha);
}

void QtBackend::moveWindow(Point topLeft) {
    window().moveTo(topLeft);
}

void QtBackend::invalidate(const Rect& client) {
    window().invalidate(toQRect(client));
}

Size QtBackend::textExtent(const FontRequest& font, std::string_view utf8) {
    return fonts_.extent(font, utf8);
}

int QtBackend::textAdvance64(const FontRequest& font, std::string_view utf8) {
    return fonts_.advance64(font, utf8);
}

void QtBackend::textAdvances64(const FontRequest& font, std::string_view utf8,
                               std::span<const std::size_t> lengths, std::span<int> widths64) {
    fonts_.advances64(font, utf8, lengths, widths64);
}

Size QtBackend::textExtentAndAdvances64(const FontRequest& font, std::string_view utf8,
                                        std::span<const std::size_t> lengths,
                                        std::span<int> widths64) {
    return fonts_.extentAndAdvances64(font, utf8, lengths, widths64);
}

std::optional<TextSpan> QtBackend::textInkChange(const FontRequest& font, std::string_view before,
                                                 std::string_view after) {
    return fonts_.inkChange(font, before, after);
}

void QtBackend::setCapture(bool hold) {
    window().setCapture(hold);
}

// No value means that the system cannot do the move now; otherwise it is how many pixels the
// pointer travels before a press counts as a drag.
std::optional<int> QtBackend::systemMoveDistance() {
    if (!systemMove_.available()) return std::nullopt;
    return QGuiApplication::styleHints()->startDragDistance();
}

bool QtBackend::startSystemMove(Point pressClient) {
    return window().startSystemMove(pressClient);
}

void QtBackend::setHelpCursorArea(const Rect& client) {
    window().setHelpCursorArea(client);
}

Point QtBackend::clientToScreen(Point client) {
    return toPoint(window().mapToGlobal(toQPoint(client)));
}

// The program's style draws every bar continuous, which is what the smooth style asks for.
void QtBackend::createProgressBar(const Rect& bounds, bool) {
    window().createProgressBar(bounds);
    // The bar has to exist by now, since this reaches it through the window to set the sink's name
    // and percent on it.
    showBarAccessible(window());
}

void QtBackend::setProgressRange(int min, int max) {
    window().progressBar().setBarRange(min, max);
}

void QtBackend::setProgressPosition(int position) {
    window().setBarPosition(position);
}

void QtBackend::setHintFont(const FontRequest& font) {
    applyHintFont(fonts_.font(font), font.color);
}

FontRequest QtBackend::hintFont() {
    return currentHintFont();
}

TimerId QtBackend::startTimer(unsigned intervalMs, TimerSink& sink) {
    return timers_.start(intervalMs, sink);
}

void QtBackend::stopTimer(TimerId id) {
    timers_.stop(id);
}

std::optional<std::size_t> QtBackend::trackPopupMenu(const std::vector<MenuEntry>& items,
                                                     Point screen) {
    // The window knows whether the keyboard asked for the menu, so a menu cannot open before
    // createWindow.
    return execPopupMenu(items, screen, window().menuFromKeyboard());
}

void QtBackend::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    // The timers must hear of it first, as the next call returns only when the box is closed. No
    // window is needed, so a box can be shown before createWindow.
    timers_.beforeNestedLoop();
    showMessageBox(text, caption, icon);
}

Rect QtBackend::primaryDisplay() {
    return screens_.primary();
}

std::vector<Rect> QtBackend::monitorBounds() {
    return screens_.bounds();
}

Rect QtBackend::workAreaFor(const Rect& window) {
    return screens_.workAreaFor(window);
}

std::string QtBackend::decimalSeparator() {
    return localeDecimalSeparator();
}

bool QtBackend::accessibilityListening() {
    return accessibility_.active();
}

// The index counts in the sink's accessibleChildren. A text found there is announced as a changed
// name; otherwise the bar's name and percent are set afresh.
void QtBackend::accessibleChanged(std::size_t child) {
    announceAccessibleChange(window(), child);
}

}  // namespace qm
