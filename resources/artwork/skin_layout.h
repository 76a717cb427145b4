#pragma once

#include <cmath>

#include "resources/artwork/image.h"

namespace qm::art {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;   // inclusive
    int bottom = 0;  // inclusive
};

// The geometry the window's layout is drawn for.
namespace layout {

inline constexpr int kSkinWidth = 331;
inline constexpr int kSkinHeight = 144;
inline constexpr Box kPanel = {8, 9, 319, 135};
inline constexpr Box kFlourishes = {36, 33, 283, 111};
inline constexpr Box kOrnament = {265, 60, 309, 104};
inline constexpr int kAboutLeft = 254;
inline constexpr int kAboutTop = 53;
inline constexpr int kAboutWidth = 63;
inline constexpr int kAboutHeight = 57;

inline constexpr Rgb8 kKey = {255, 0, 255};
inline constexpr Rgb8 kFlourishColour = {77, 77, 77};

}  // namespace layout

// A design coordinate or length on a grid `scale` times finer, to the nearest device pixel.
inline int scaled(double design, double scale) {
    return static_cast<int>(std::floor(design * scale + 0.5));
}

}  // namespace qm::art
