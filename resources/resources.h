#pragma once

#include <cstdint>
#include <span>

// The pictures the program carries inside its executable, as the files' exact bytes.
namespace qm::resources {

// The skin: a 24-bit bottom-up Windows bitmap file of 331 x 144 pixels.
std::span<const std::uint8_t> skinBmp();

// The About picture: the skin's 63 x 57 region at (254, 53), in the same format.
std::span<const std::uint8_t> aboutBmp();

// The main icon: an icon file with eight 32-bpp images from 128 down to 16 pixels.
std::span<const std::uint8_t> iconIco();

}  // namespace qm::resources
