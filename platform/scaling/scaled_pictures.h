#pragma once

#include <memory>
#include <vector>

#include "platform/port/bitmap.h"

namespace qm {

// Each picture as drawn for a display scale, made once and kept: a window changes its scale
// rarely, and the pictures are drawn on every repaint. A picture that cannot redraw itself is
// enlarged, each device pixel taking the design pixel it lies on.
class ScaledPictures {
  public:
    const Bitmap& at(const Bitmap& picture, double scale);

  private:
    struct Entry {
        const Bitmap* picture;
        const std::uint8_t* pixels;
        double scale;
        std::unique_ptr<Bitmap> drawn;
    };
    std::vector<Entry> entries_;
};

// The picture's pixels enlarged to `width` x `height`, nearest design pixel for each.
Bitmap enlarge(const Bitmap& picture, int width, int height);

}  // namespace qm
