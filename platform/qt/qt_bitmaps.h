#pragma once

#include <QImage>
#include <cstdint>
#include <unordered_map>

#include "platform/bitmap.h"

namespace qm {

QImage qtImageOf(const Bitmap& picture);

// The Qt image of each picture, converted on first use: pictures live as long as the form and
// are drawn on every repaint.
class QtBitmaps {
  public:
    const QImage& image(const Bitmap& picture);

  private:
    struct Entry {
        const std::uint8_t* pixels;
        QImage image;
    };
    std::unordered_map<const Bitmap*, Entry> images_;
};

}  // namespace qm
