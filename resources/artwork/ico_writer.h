#pragma once

#include <vector>

#include "resources/artwork/byte_buffer.h"
#include "resources/artwork/image.h"

namespace qm::art {

// An icon file with one 32-bpp DIB entry (colour plus AND mask) per image, in the given order.
// DIB entries rather than PNG ones, so that resource compilers and old systems take the file.
Bytes encodeIco(const std::vector<RgbaImage>& images);

}  // namespace qm::art
