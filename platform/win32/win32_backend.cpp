#include "platform/win32/win32_backend.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_popup_menu.h"
#include "platform/win32/win32_screens.h"
#include "platform/win32/win32_system_state.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

namespace {

void initCommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_PROGRESS_CLASS | ICC_BAR_CLASSES;
    if (!InitCommonControlsEx(&controls)) throw Exception("Cannot load the common controls");
}

// The system's own tooltip font: the status-bar font in the tooltip text colour.
FontRequest systemHintFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    FontRequest font{"Tahoma", -11, {}, false};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font.face = toUtf8(metrics.lfStatusFont.lfFaceName);
        font.height = metrics.lfStatusFont.lfHeight;
        font.bold = metrics.lfStatusFont.lfWeight >= FW_BOLD;
    }
    const COLORREF text = GetSysColor(COLOR_INFOTEXT);
    font.color = {GetRValue(text), GetGValue(text), GetBValue(text)};
    return font;
}

}  // namespace

// COM lives on this, the UI thread: screen readers' questions arrive through its messages.
Win32Backend::Win32Backend(const ProgramIdentity& identity)
    : mainWindowClass_(windowClassName(identity, L"Window")),
      measure_(fonts_),
      timers_(windowClassName(identity, L"Timers")),
      application_(windowClassName(identity, L"Application")) {
    initCommonControls();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

Win32Backend::~Win32Backend() = default;

int Win32Backend::run() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) throw Exception("The message loop failed");
        // Shortcuts come before the key goes anywhere else; a consumed key is not dispatched.
        if (window_ && window_->offerKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Backend::exitProcess(int exitStatus) {
    ExitProcess(static_cast<UINT>(exitStatus));
}

void Win32Backend::createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                                std::span<const std::uint8_t>) {
    const auto placedFor = displayScale();
    // The icon comes from the program's MAINICON resource, which holds the same images.
    window_ = std::make_unique<MainWindow>(sink, bounds, caption, application_.handle(), fonts_,
                                           pictures_, mainWindowClass_);
    application_.setMainWindow(window_->handle(), sink);
    applyHintFont();
    // Made on a monitor of another resolution than the one it was placed for (the system's
    // changed without signing out, say): the sink sizes and places it for this one.
    if (const auto made = displayScale(); made != placedFor)
        sink.notify(DisplayScaleChanged{made, window_->topLeft()});
}

void Win32Backend::showWindow() {
    const StartMode mode = startModeOfProcess();
    application_.showButton(mode == StartMode::Minimized);
    if (mode == StartMode::Minimized) return;  // shown when the button is restored
    window().show(mode == StartMode::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

Size Win32Backend::textExtent(const FontRequest& font, std::string_view utf8) {
    return measure_.extent(font, utf8);
}

void Win32Backend::createProgressBar(const Rect& bounds, bool smooth) {
    window().createProgressBar(bounds, smooth);
}

void Win32Backend::setHintFont(const FontRequest& font) {
    hintFont_ = font;
    applyHintFont();
}

void Win32Backend::applyHintFont() {
    if (window_ && hintFont_) window_->setHintFont(fonts_.get(*hintFont_), hintFont_->color);
}

FontRequest Win32Backend::hintFont() {
    return hintFont_.value_or(systemHintFont());
}

TimerId Win32Backend::startTimer(unsigned intervalMs, TimerSink& sink) {
    return timers_.start(intervalMs, sink);
}

std::optional<std::size_t> Win32Backend::trackPopupMenu(const std::vector<MenuEntry>& items,
                                                        Point screen) {
    return win32::trackPopupMenu(window().handle(), items, screen);
}

// The error report is the application's own box, owned by its window: above the widget and
// in the program's task. The About box has no owner.
void Win32Backend::messageBox(const std::string& text, const std::string& caption,
                              MessageIcon icon) {
    const HWND owner = icon == MessageIcon::Stop ? application_.handle() : nullptr;
    showMessageBox(text, caption, icon, owner);
}

Rect Win32Backend::primaryDisplay() {
    return win32::primaryDisplay();
}

std::vector<Rect> Win32Backend::monitorBounds() {
    return win32::monitorRects();
}

Rect Win32Backend::workAreaFor(const Rect& window) {
    return win32::workAreaFor(window);
}

MemoryStatus Win32Backend::memoryStatus() {
    return readMemoryStatus();
}

std::string Win32Backend::decimalSeparator() {
    return readDecimalSeparator();
}

MainWindow& Win32Backend::window() const {
    if (!window_) throw Exception("The window does not exist yet");
    return *window_;
}

ProgressBar& Win32Backend::bar() const {
    ProgressBar* progressBar = window().progressBar();
    if (!progressBar) throw Exception("The progress bar does not exist yet");
    return *progressBar;
}

bool Win32Backend::accessibilityListening() {
    return win32::accessibilityListening();
}

void Win32Backend::accessibleChanged(std::size_t child) {
    const std::vector<AccessibleChild> children = window().sink().accessibleChildren();
    if (child >= children.size()) return;
    notifyAccessibleChange(window().handle(), child,
                           children[child].role == AccessibleRole::ProgressBar);
}

}  // namespace qm::win32
