#pragma once

#include <string>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// The application's tooltip control. Its tools are whole windows (the widget and the bar);
// the text is asked of the sink, for the pointer's position, each time a tip is about to show.
class Tooltip {
  public:
    explicit Tooltip(HWND owner);
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    HWND handle() const { return hwnd_; }
    // A window whose mouse movements the control watches; its notifications go to the owner.
    void addTool(HWND tool);
    void setFont(HFONT font, COLORREF textColor);

    // WM_NOTIFY from the control, received by the owner.
    LRESULT onNotify(const NMHDR& header, WindowSink& sink);
    // A tip on screen goes away once the pointer reaches a part of the owner with another hint.
    void onOwnerMouseMove(Point client, WindowSink& sink);

  private:
    std::wstring hintAtCursor(WindowSink& sink) const;

    HWND owner_;
    HWND hwnd_;
    std::wstring text_;
    bool shown_ = false;
};

}  // namespace qm::win32
