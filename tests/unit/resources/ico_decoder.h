#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tests/unit/resources/picture.h"

namespace qm::test {

struct IcoEntry {
    int width = 0;  // 0 in the file stands for 256
    int height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

struct IcoDirectory {
    std::uint32_t reserved = 0;
    std::uint32_t type = 0;  // 1: icon
    std::vector<IcoEntry> entries;
};

// One image stored as a DIB: the colour bitmap with its AND mask.
struct IcoImage {
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // colour and mask together: twice the image's
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    Picture colour;                 // 32-bpp pixels with their alpha
    std::vector<bool> transparent;  // AND mask, top row first
};

IcoDirectory readIcoDirectory(std::span<const std::uint8_t> file);

// Decodes a 32-bpp DIB entry; PNG-compressed entries are refused.
IcoImage decodeIcoImage(std::span<const std::uint8_t> file, const IcoEntry& entry);

}  // namespace qm::test
