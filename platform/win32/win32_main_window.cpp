/*
 * Turns the window's messages into calls of the sink and carries requests back to the window as
 * Win32 calls. handleMessage picks the handler; a handler either answers the message itself or
 * passes it on to the default handling as well. Painting goes through a back buffer, one dirty
 * rectangle at a time. holdingMouse_ lets setCapture, OnCancelMode and OnCaptureChanged tell a
 * lost capture from a deliberate release. A move passes OnWindowPosChanging, where the sink may
 * alter it, and then OnWindowPosChanged, which reports the result.
 */
#include "platform/win32/win32_main_window.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_gdi_canvas.h"
#include "platform/win32/win32_input_state.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"
#include "platform/win32/win32_window_icon.h"

namespace qm::win32 {

namespace {

// The macros keep the sign, which LOWORD and HIWORD would lose: a captured mouse left of the
// window gives x = -5, not 65531.
Point pointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

Rect rectOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

MainWindow::MainWindow(WindowSink& sink, const Rect& bounds, const std::string& caption, HWND owner,
                       FontCache& fonts, DibCache& pictures, const std::wstring& className)
    : sink_(sink), fonts_(fonts), pictures_(pictures), owner_(owner) {
    registerForwardingClass<MainWindow>(className, CS_DBLCLKS);
    // The returned handle is only tested. The lines below use hwnd_, which attach must have set
    // while the window was being created.
    if (!CreateWindowExW(0, className.c_str(), toUtf16(caption).c_str(), WS_POPUP | WS_CLIPCHILDREN,
                         bounds.left, bounds.top, bounds.width, bounds.height, owner, nullptr,
                         moduleInstance(), this))
        throw Exception("Cannot create the window");
    // Layered from before the first show, so it never appears without its colour key.
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) | WS_EX_LAYERED);
    // Alpha 0 leaves the window fully transparent even once shown, until a later setLayered raises
    // it.
    setLayered(kFuchsia, 0);
    applyMainIcon(hwnd_);
    tooltip_ = std::make_unique<Tooltip>(hwnd_);
    tooltip_->addTool(hwnd_);
}

MainWindow::~MainWindow() {
    // A screen reader can hold its own reference and outlive this window, so the object is
    // detached before ours is released.
    if (accessible_) {
        accessible_->detach();
        accessible_->Release();
    }
    // The child goes before its parent: DestroyWindow on the main window would destroy the bar
    // too, and ProgressBar's destructor would then work on a dead handle.
    progressBar_.reset();
    tooltip_.reset();
    DestroyWindow(hwnd_);
}

void MainWindow::show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
}

void MainWindow::setLayered(Rgb key, std::uint8_t alpha) {
    // With both flags, pixels of the key colour vanish altogether and the others are blended with
    // the one alpha value.
    SetLayeredWindowAttributes(hwnd_, toColorRef(key), alpha, LWA_COLORKEY | LWA_ALPHA);
}

Point MainWindow::topLeft() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {r.left, r.top};
}

void MainWindow::move(Point topLeft) {
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::resize(Size size) {
    SetWindowPos(hwnd_, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::invalidate(const Rect& client) {
    const RECT r{client.left, client.top, client.right(), client.bottom()};
    // FALSE asks for no background erase. The area only joins the update region here and is drawn
    // at the next WM_PAINT.
    InvalidateRect(hwnd_, &r, FALSE);
}

void MainWindow::setCapture(bool hold) {
    // Cleared first: the WM_CAPTURECHANGED of our own release is no cancellation.
    holdingMouse_ = hold;
    if (hold) {
        SetCapture(hwnd_);
    } else if (GetCapture() == hwnd_) {
        // Reached only while this window has the capture, so a release never takes it from another
        // window of the thread.
        ReleaseCapture();
    }
}

Point MainWindow::clientToScreen(Point client) const {
    POINT p{client.x, client.y};
    ClientToScreen(hwnd_, &p);
    return {p.x, p.y};
}

void MainWindow::createProgressBar(const Rect& bounds, bool smooth) {
    // The sink gets the bar's mouse moves directly from the bar, because the main window receives
    // no WM_MOUSEMOVE while the cursor is over the child.
    progressBar_ = std::make_unique<ProgressBar>(hwnd_, bounds, smooth, sink_);
    tooltip_->addTool(progressBar_->handle());
}

// The system moved the window onto a monitor of another resolution and proposes where it goes.
// The sink sizes the window for the new resolution and places it; its icon is taken again.
LRESULT MainWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    // Only the corner of the proposed rectangle is passed on, not its size. Both words of wParam
    // hold the same resolution, 144 for a monitor at 150 %, so the high one is enough.
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    sink_.notify(DisplayScaleChanged{scaleOfDpi(HIWORD(wParam)), {suggested.left, suggested.top}});
    applyMainIcon(hwnd_);
    return 0;
}

void MainWindow::setHintFont(HFONT font, Rgb color) {
    tooltip_->setFont(font, toColorRef(color));
}

// Accepts a press only while this window is active and the message is addressed to it or to a
// child such as the progress bar. WM_SYSKEYDOWN is included because combinations with Alt arrive
// that way. A false result leaves the message to the loop's usual dispatch.
bool MainWindow::offerKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    if (GetActiveWindow() != hwnd_) return false;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)) return false;
    return sink_.keyDown(static_cast<int>(message.wParam), keyShiftState());
}

Size MainWindow::clientSize() const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    return {r.right, r.bottom};
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_LBUTTONDOWN:
            return OnButtonDown(MouseButton::Left, wParam, lParam, false);
        case WM_RBUTTONDOWN:
            return OnButtonDown(MouseButton::Right, wParam, lParam, false);
        case WM_MBUTTONDOWN:
            return OnButtonDown(MouseButton::Middle, wParam, lParam, false);
        // Because the class has CS_DBLCLKS, the second press of a double click arrives as this
        // message in place of a button down. It is reported as an ordinary press with kDouble
        // added, so the sink sees two presses and two releases.
        case WM_LBUTTONDBLCLK:
            return OnButtonDown(MouseButton::Left, wParam, lParam, true);
        case WM_RBUTTONDBLCLK:
            return OnButtonDown(MouseButton::Right, wParam, lParam, true);
        case WM_MBUTTONDBLCLK:
            return OnButtonDown(MouseButton::Middle, wParam, lParam, true);
        case WM_LBUTTONUP:
            return OnButtonUp(MouseButton::Left, wParam, lParam);
        case WM_RBUTTONUP:
            return OnButtonUp(MouseButton::Right, wParam, lParam);
        case WM_MBUTTONUP:
            return OnButtonUp(MouseButton::Middle, wParam, lParam);
        case WM_MOUSEMOVE:
            return OnMouseMove(wParam, lParam);
        case WM_CONTEXTMENU:
            return OnContextMenu(lParam);
        case WM_CANCELMODE:
            return OnCancelMode();
        case WM_CAPTURECHANGED:
            return OnCaptureChanged(lParam);
        case WM_SETCURSOR:
            return OnSetCursor(wParam, lParam);
        case WM_NOTIFY:
            return OnNotify(lParam);
        case WM_SETTINGCHANGE:
            return OnSettingChange();
        case WM_CLOSE:
            return OnClose();
        case WM_SYSCOMMAND:
            return OnSysCommand(wParam, lParam);
        case WM_DPICHANGED:
            return OnDpiChanged(wParam, lParam);
        case WM_WINDOWPOSCHANGING:
            return OnWindowPosChanging(lParam);
        case WM_WINDOWPOSCHANGED:
            return OnWindowPosChanged(lParam);
        case WM_DISPLAYCHANGE:
            return OnDisplayChange(wParam, lParam);
        case WM_GETOBJECT:
            return OnGetObject(wParam, lParam);
        default:
            return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

// Each rectangle of the update region on its own, so that the labels' few changed columns are
// drawn and copied, not the box that spans them.
LRESULT MainWindow::OnPaint() {
    // Must come before BeginPaint, which validates the window and so empties the update region.
    updateRegion_.read(hwnd_);
    PAINTSTRUCT ps{};
    HDC screen = BeginPaint(hwnd_, &ps);
    const Rect bounds = rectOf(ps.rcPaint);
    if (!bounds.empty()) {
        HDC buffer = backBuffer_.prepare(screen, clientSize());
        for (const Rect& dirty : updateRegion_.within(bounds)) {
            // Intersecting can only shrink a clip region, so the previous rectangle's is dropped
            // first. After columns 0 to 10, a rectangle at columns 50 to 60 would otherwise be
            // clipped to nothing.
            SelectClipRgn(buffer, nullptr);
            IntersectClipRect(buffer, dirty.left, dirty.top, dirty.right(), dirty.bottom());
            GdiCanvas canvas(buffer, fonts_, pictures_);
            sink_.paint(canvas, dirty);
            BitBlt(screen, dirty.left, dirty.top, dirty.width, dirty.height, buffer, dirty.left,
                   dirty.top, SRCCOPY);
        }
    }
    // Pairs with BeginPaint even when there was nothing to draw.
    EndPaint(hwnd_, &ps);
    return 0;
}

LRESULT MainWindow::OnButtonDown(MouseButton button, WPARAM wParam, LPARAM lParam, bool isDouble) {
    ShiftState shift = mouseShiftState(wParam, altKeyDown());
    if (isDouble) shift |= kDouble;
    sink_.notify(MouseDown{button, shift, pointOf(lParam)});
    return 0;
}

LRESULT MainWindow::OnButtonUp(MouseButton button, WPARAM wParam, LPARAM lParam) {
    sink_.notify(MouseUp{button, mouseShiftState(wParam, altKeyDown()), pointOf(lParam)});
    // The default handling of the right release raises WM_CONTEXTMENU, after the release.
    if (button == MouseButton::Right) return DefWindowProcW(hwnd_, WM_RBUTTONUP, wParam, lParam);
    return 0;
}

LRESULT MainWindow::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    const Point client = pointOf(lParam);
    sink_.notify(MouseMove{mouseShiftState(wParam, altKeyDown()), client});
    tooltip_->onOwnerMouseMove(client, sink_);
    return 0;
}

LRESULT MainWindow::OnContextMenu(LPARAM lParam) {
    // From the keyboard the request carries no position.
    if (lParam == -1) {
        sink_.notify(ContextMenu{std::nullopt});
    } else {
        // Unlike the positions in button and move messages, this one is in screen coordinates.
        sink_.notify(ContextMenu{pointOf(lParam)});
    }
    return 0;
}

LRESULT MainWindow::OnCancelMode() {
    // Releasing raises WM_CAPTURECHANGED, which reports the cancellation.
    if (holdingMouse_) ReleaseCapture();
    return DefWindowProcW(hwnd_, WM_CANCELMODE, 0, 0);
}

LRESULT MainWindow::OnCaptureChanged(LPARAM lParam) {
    // lParam names the window gaining the capture. After setCapture(false) the flag is already
    // down, so our own release goes unreported.
    if (holdingMouse_ && reinterpret_cast<HWND>(lParam) != hwnd_) {
        // Lowered before the sink is told, so one loss is reported once even if the sink calls
        // setCapture in response.
        holdingMouse_ = false;
        sink_.notify(CaptureCancelled{});
    }
    return 0;
}

LRESULT MainWindow::OnSetCursor(WPARAM wParam, LPARAM lParam) {
    // A child's request also climbs to its parent, with the child in wParam. Those and the
    // non-client parts keep the default cursor handling.
    if (reinterpret_cast<HWND>(wParam) != hwnd_ || LOWORD(lParam) != HTCLIENT)
        return DefWindowProcW(hwnd_, WM_SETCURSOR, wParam, lParam);
    POINT cursor{};
    // WM_SETCURSOR carries no position, so the current one is read and mapped to the client
    // coordinates of helpCursorArea_.
    GetCursorPos(&cursor);
    ScreenToClient(hwnd_, &cursor);
    const bool help = helpCursorArea_.contains({cursor.x, cursor.y});
    SetCursor(LoadCursorW(nullptr, help ? IDC_HELP : IDC_ARROW));
    // TRUE ends the processing; otherwise the cursor just set could be replaced.
    return TRUE;
}

LRESULT MainWindow::OnNotify(LPARAM lParam) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.hwndFrom == tooltip_->handle()) return tooltip_->onNotify(header, sink_);
    return 0;
}

LRESULT MainWindow::OnSettingChange() {
    sink_.notify(SettingsChanged{});
    return 0;
}

LRESULT MainWindow::OnClose() {
    // Never destroyed by default handling: a close (Alt+F4, the window manager) is a request to
    // the application.
    sink_.notify(CloseRequested{});
    return 0;
}

// The system uses the low four bits of wParam itself, so they are masked off: 0xF022 still counts
// as SC_MINIMIZE, 0xF020.
LRESULT MainWindow::OnSysCommand(WPARAM wParam, LPARAM lParam) {
    // Minimising the widget minimises the application to its taskbar button.
    if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        SendMessageW(owner_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return 0;
    }
    return DefWindowProcW(hwnd_, WM_SYSCOMMAND, wParam, lParam);
}

namespace {

// A change of position, not of size, order or visibility alone; a minimised window's parking
// place is none.
bool movesTheWindow(HWND hwnd, const WINDOWPOS& pos) {
    // Under SWP_NOMOVE x and y mean nothing: resize passes zeros there, which would otherwise look
    // like a move to the screen's corner.
    return !(pos.flags & SWP_NOMOVE) && !IsIconic(hwnd);
}

}  // namespace

// Every change of position passes here before it takes effect, the system's move loop and other
// programs' moves included, so the framework adjusts it in place.
LRESULT MainWindow::OnWindowPosChanging(LPARAM lParam) {
    auto& pos = *reinterpret_cast<WINDOWPOS*>(lParam);
    if (movesTheWindow(hwnd_, pos)) {
        const Point at = sink_.moveProposed({pos.x, pos.y});
        // Writing into the system's own structure is what changes the move; the window goes to
        // these values, not to those first proposed.
        pos.x = at.x;
        pos.y = at.y;
    }
    return DefWindowProcW(hwnd_, WM_WINDOWPOSCHANGING, 0, lParam);
}

LRESULT MainWindow::OnWindowPosChanged(LPARAM lParam) {
    const auto& pos = *reinterpret_cast<const WINDOWPOS*>(lParam);
    // The move has already happened and can only be reported. The window is a popup, so x and y
    // are screen coordinates.
    if (movesTheWindow(hwnd_, pos)) sink_.notify(WindowMoved{{pos.x, pos.y}, true});
    return DefWindowProcW(hwnd_, WM_WINDOWPOSCHANGED, 0, lParam);
}

LRESULT MainWindow::OnDisplayChange(WPARAM wParam, LPARAM lParam) {
    sink_.notify(ScreensChanged{});
    return DefWindowProcW(hwnd_, WM_DISPLAYCHANGE, wParam, lParam);
}

// Only the client area is ours to answer for; the rest is the system's.
LRESULT MainWindow::OnGetObject(WPARAM wParam, LPARAM lParam) {
    // Only the low 32 bits are compared: OBJID_CLIENT is -4, and a 64-bit lParam may carry it with
    // or without sign extension.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT))
        return DefWindowProcW(hwnd_, WM_GETOBJECT, wParam, lParam);
    if (!accessible_) {
        // Made once and kept until the destructor. The callback captures this, so it must not be
        // used after the window object is gone. It maps only the corner to the screen, since
        // moving between the two systems leaves the size unchanged.
        accessible_ = new WindowAccessible(hwnd_, sink_, [this](const Rect& client) {
            POINT corner{client.left, client.top};
            ClientToScreen(hwnd_, &corner);
            return Rect{corner.x, corner.y, client.width, client.height};
        });
    }
    return accessible_->answer(wParam);
}

}  // namespace qm::win32
