#pragma once

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// The common-control progress bar, subclassed for its mouse movements. A right click on it
// needs nothing here: the control hands its context-menu request to the parent.
class ProgressBar {
  public:
    ProgressBar(HWND parent, const Rect& bounds, bool smooth, WindowSink& sink);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    HWND handle() const { return hwnd_; }
    void setRange(int min, int max);
    void setPosition(int position);
    void setBounds(const Rect& bounds);

  private:
    static LRESULT CALLBACK subclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR self);
    void onMouseMove(WPARAM wParam, LPARAM lParam);

    WindowSink& sink_;
    HWND hwnd_;
};

}  // namespace qm::win32
