#pragma once

#include "tests/unit/resources/picture.h"

// What the window's layout relies on in the skin picture.
namespace qm::test::skin {

struct Box {
    int left;
    int top;
    int right;   // inclusive
    int bottom;  // inclusive
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

inline constexpr Box kPanel = {8, 9, 319, 135};
inline constexpr Box kFlourishes = {36, 33, 283, 111};
inline constexpr Box kOrnament = {265, 60, 309, 104};
inline constexpr Box kAboutRegion = {254, 53, 316, 109};
inline constexpr Box kAboutShown = {256, 56, 318, 112};  // where the window draws the About picture

inline constexpr Rgba kKey = {255, 0, 255, 255};
inline constexpr Rgba kBlack = {0, 0, 0, 255};
inline constexpr Rgba kFlourish = {77, 77, 77, 255};

inline bool isKey(Rgba p) {
    return p == kKey;
}
inline bool isGreen(Rgba p) {
    return p.g >= p.r + 60 && p.g >= p.b + 60;
}

}  // namespace qm::test::skin
