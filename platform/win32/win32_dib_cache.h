#pragma once

#include <cstdint>
#include <vector>

#include "platform/port/bitmap.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// Each picture converted once into a DIB section (rows padded to whole DWORDs, as GDI wants
// them) and kept selected into a memory DC, ready to blit on every paint.
class DibCache {
  public:
    DibCache() = default;
    ~DibCache();
    DibCache(const DibCache&) = delete;
    DibCache& operator=(const DibCache&) = delete;

    // A memory DC holding the picture at (0, 0).
    HDC get(const Bitmap& picture);

  private:
    struct Entry {
        const Bitmap* picture;
        const std::uint8_t* pixels;
        int width;
        int height;
        HDC dc;
        HBITMAP dib;
        HGDIOBJ previous;
    };
    static Entry convert(const Bitmap& picture);
    static void release(const Entry& entry);
    std::vector<Entry> entries_;
};

// The bytes of one DIB row of a 24-bit picture of this width.
int dibStride24(int width);

}  // namespace qm::win32
