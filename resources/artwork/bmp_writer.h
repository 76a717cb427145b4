#pragma once

#include "resources/artwork/byte_buffer.h"
#include "resources/artwork/image.h"

namespace qm::art {

// A Windows bitmap file: 24 bits per pixel, uncompressed, bottom-up, 40-byte info header.
Bytes encodeBmp(const RgbImage& image);

}  // namespace qm::art
