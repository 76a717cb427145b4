/*
 * Plain value types for pixel positions, sizes, rectangles and colours, with the arithmetic to
 * combine rectangles. A rectangle stores its corner and extent; its right and bottom edges are
 * computed as sums, so they lie one past the last pixel it contains.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace qm {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left/top inclusive, width/height in pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    // A negative extent counts as empty too, not just zero.
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Inline: every paint meets each control with each changed rectangle.
inline Rect intersect(const Rect& a, const Rect& b) {
    const int l = std::max(a.left, b.left);
    const int t = std::max(a.top, b.top);
    const int r = std::min(a.right(), b.right());
    const int btm = std::min(a.bottom(), b.bottom());
    // Rectangles that only touch share no pixel: spans 0 to 10 and 10 to 20 give l = r = 10. The
    // result is then all zeros, never a negative extent.
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}
Rect unite(const Rect& a, const Rect& b);
Rect offset(const Rect& r, Point by);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kFuchsia{255, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
// The system button face, as the classic scheme defines it.
inline constexpr Rgb kBtnFace{240, 240, 240};

}  // namespace qm
