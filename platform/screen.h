#pragma once

#include "platform/backend.h"

namespace qm {

// The displays and the application-wide tooltip font.
class TScreen {
  public:
    explicit TScreen(Backend& backend) : backend_(backend) {}
    // The whole primary display, in pixels.
    int Width() const { return backend_.primaryDisplaySize().width; }
    int Height() const { return backend_.primaryDisplaySize().height; }
    FontRequest HintFont() const { return backend_.hintFont(); }
    void setHintFont(const FontRequest& font) { backend_.setHintFont(font); }

  private:
    Backend& backend_;
};

}  // namespace qm
