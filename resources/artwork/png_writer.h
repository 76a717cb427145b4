#pragma once

#include "resources/artwork/byte_buffer.h"
#include "resources/artwork/image.h"

namespace qm::art {

// An 8-bit RGBA PNG whose zlib stream holds stored (uncompressed) deflate blocks: small icons
// need no compressor, and every decoder reads it.
Bytes encodePng(const RgbaImage& image);

}  // namespace qm::art
