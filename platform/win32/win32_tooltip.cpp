/*
 * Runs a tooltip control whose text is fetched on demand. Windows given to addTool carry a text
 * callback, so the control sends TTN_GETDISPINFOW to the owner, and onNotify asks the sink for the
 * hint under the cursor and keeps it in text_. The show and pop notifications maintain shown_,
 * which onOwnerMouseMove uses together with text_ to withdraw a tip that no longer fits.
 */
#include "platform/win32/win32_tooltip.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_system_functions.h"
#include "platform/win32/win32_utf16.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

namespace {

constexpr int kInitialDelayMs = 500;
constexpr int kAutoPopDelayMs = 2500;

}  // namespace

Tooltip::Tooltip(HWND owner)
    : owner_(owner),
      hwnd_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                            nullptr, moduleInstance(), nullptr)) {
    if (!hwnd_) throw Exception("Cannot create the tooltip window");
    // A themed tooltip ignores the text colour; the hint font's colour must show.
    if (const auto setTheme = setWindowThemeFunction()) setTheme(hwnd_, L"", L"");
    SendMessageW(hwnd_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(kInitialDelayMs, 0));
    SendMessageW(hwnd_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(kAutoPopDelayMs, 0));
}

Tooltip::~Tooltip() {
    DestroyWindow(hwnd_);
}

void Tooltip::addTool(HWND tool) {
    TTTOOLINFOW info{};
    // The version 2 layout is understood by every version of the control.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND makes uId a window handle, so the whole window is the tool. TTF_SUBCLASS lets
    // the control watch that window's mouse messages itself, with no relaying by the owner.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(hwnd_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltip::setFont(HFONT font, COLORREF textColor) {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(hwnd_, TTM_SETTIPTEXTCOLOR, textColor, 0);
}

std::wstring Tooltip::hintAtCursor(WindowSink& sink) const {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(owner_, &cursor);
    return toUtf16(sink.hintAt({cursor.x, cursor.y}));
}

LRESULT Tooltip::onNotify(const NMHDR& header, WindowSink& sink) {
    switch (header.code) {
        case TTN_GETDISPINFOW: {
            auto& info = reinterpret_cast<NMTTDISPINFOW&>(const_cast<NMHDR&>(header));
            // Kept in a member because the control still reads through lpszText after this handler
            // has returned.
            text_ = hintAtCursor(sink);
            info.hinst = nullptr;
            info.lpszText = text_.data();
            return 0;
        }
        case TTN_SHOW:
            shown_ = true;
            // FALSE leaves the placing of the tip to the control.
            return FALSE;
        case TTN_POP:
            shown_ = false;
            return 0;
        default:
            return 0;
    }
}

void Tooltip::onOwnerMouseMove(Point client, WindowSink& sink) {
    // The pop comes back as TTN_POP, which clears shown_, so further moves do not query the sink
    // until a tip shows again.
    if (shown_ && toUtf16(sink.hintAt(client)) != text_) SendMessageW(hwnd_, TTM_POP, 0, 0);
}

}  // namespace qm::win32
