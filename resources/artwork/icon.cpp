/*
 * Turns the supersampled, premultiplied ornament into 8-bit pixels with straight alpha.
 */
#include "resources/artwork/icon.h"

#include "resources/artwork/ornament.h"

namespace qm::art {

RgbaImage renderIcon(int size) {
    const std::vector<Rgba> premultiplied = renderOrnament(size);
    RgbaImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgba c = premultiplied[static_cast<std::size_t>(y) * size + x];
            const std::uint8_t alpha = toByte(c.a * 255.0);
            if (alpha == 0) {
                continue;  // fully transparent pixels stay black, as the AND mask expects
            }
            // Dividing by alpha undoes the premultiplication: 120 at alpha 0.6 becomes 200. The
            // skip above keeps a zero alpha out of the divisor.
            image.at(x, y) = {toByte(c.r / c.a), toByte(c.g / c.a), toByte(c.b / c.a), alpha};
        }
    }
    return image;
}

}  // namespace qm::art
