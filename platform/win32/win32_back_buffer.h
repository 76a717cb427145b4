#pragma once

#include "platform/port/geometry.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// An off-screen bitmap of the client size, kept between paints, so a repaint composes the dirty
// rectangle first and puts it on the screen in one blit, without flicker.
class BackBuffer {
  public:
    BackBuffer() = default;
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // A memory DC compatible with `screen`, holding a bitmap at least `size` large.
    HDC prepare(HDC screen, Size size);

  private:
    void release();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    Size size_;
};

}  // namespace qm::win32
