#pragma once

#include <vector>

#include "platform/port/font.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// One HFONT per requested face, height and weight, created on first use and kept for the life
// of the backend: labels ask for the same few fonts on every tick.
class FontCache {
  public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT get(const FontRequest& request);

  private:
    struct Entry {
        FontRequest request;
        HFONT font;
    };
    std::vector<Entry> entries_;
};

}  // namespace qm::win32
