#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/unit/resources/picture.h"

namespace qm::test {

struct PngChunk {
    std::string type;
    std::span<const std::uint8_t> data;
    bool crcMatches = false;
};

bool hasPngSignature(std::span<const std::uint8_t> file);
std::vector<PngChunk> readPngChunks(std::span<const std::uint8_t> file);

// Decodes an 8-bit RGBA PNG whose deflate stream holds only stored blocks and whose rows use no
// filter: the form the artwork program writes. Anything else throws.
Picture decodeStoredPng(std::span<const std::uint8_t> file);

}  // namespace qm::test
