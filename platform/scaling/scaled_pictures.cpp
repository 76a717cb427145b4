/*
 * Supplies a picture in the size a display scale needs, from its own redraw function or by
 * enlarging its pixels, and keeps the result for later calls.
 */
#include "platform/scaling/scaled_pictures.h"

#include <cstring>

#include "platform/port/display_scale.h"

namespace qm {

Bitmap enlarge(const Bitmap& picture, int width, int height) {
    Bitmap out{width, height,
               std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        // The product is formed in 64 bits and divided last. Widening 4 columns to 6 reads source
        // columns 0, 0, 1, 2, 2, 3, so the index stays below the source size.
        const int sy = static_cast<int>(static_cast<long long>(y) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * picture.width / width);
            std::memcpy(&out.bgr[(static_cast<std::size_t>(y) * width + x) * 3],
                        &picture.bgr[(static_cast<std::size_t>(sy) * picture.width + sx) * 3], 3);
        }
    }
    return out;
}

const Bitmap& ScaledPictures::at(const Bitmap& picture, double scale) {
    if (scale == 1.0) return picture;
    for (const Entry& entry : entries_)
        if (entry.picture == &picture && entry.pixels == picture.bgr.data() && entry.scale == scale)
            return *entry.drawn;
    const DisplayScale mapping(scale);
    auto drawn =
        std::make_unique<Bitmap>(picture.redraw ? picture.redraw(scale)
                                                : enlarge(picture, mapping.toDevice(picture.width),
                                                          mapping.toDevice(picture.height)));
    entries_.push_back({&picture, picture.bgr.data(), scale, std::move(drawn)});
    // Each copy has its own allocation, so references returned earlier stay valid when entries_
    // grows.
    return *entries_.back().drawn;
}

}  // namespace qm
