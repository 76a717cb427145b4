#pragma once

#include <vector>

#include "platform/port/geometry.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// The rectangles of a window's update region, so that a paint draws the few small areas that
// changed and not the box around them all. The buffers are kept from one paint to the next.
class UpdateRegion {
  public:
    // Call before BeginPaint, which empties the region.
    void read(HWND hwnd);
    // The rectangles read, inside `bounds` (the paint's rcPaint); `bounds` alone when none
    // could be read.
    const std::vector<Rect>& within(const Rect& bounds);

  private:
    std::vector<DWORD> data_;
    std::vector<Rect> rects_;
};

}  // namespace qm::win32
