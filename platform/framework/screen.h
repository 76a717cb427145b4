#pragma once

#include "platform/port/backend.h"

namespace qm {

// A monitor's rectangle in desktop coordinates.
struct TMonitor {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The displays and the application-wide tooltip font.
class TScreen {
  public:
    explicit TScreen(Backend& backend) : backend_(backend) {}
    // The whole primary display, in pixels.
    int Width() const { return backend_.primaryDisplay().width; }
    int Height() const { return backend_.primaryDisplay().height; }
    // The primary display with its place on the desktop, which is not always (0, 0).
    TMonitor PrimaryMonitor() const {
        const Rect r = backend_.primaryDisplay();
        return {r.left, r.top, r.width, r.height};
    }
    FontRequest HintFont() const { return backend_.hintFont(); }
    void setHintFont(const FontRequest& font) { backend_.setHintFont(font); }

  private:
    Backend& backend_;
};

}  // namespace qm
