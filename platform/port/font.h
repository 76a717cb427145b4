#pragma once

#include <string>

#include "platform/port/geometry.h"

namespace qm {

// A font request as a form stores it. A negative height is the character height in pixels
// without internal leading; a positive one is the cell height.
struct FontRequest {
    std::string face;
    int height = -11;
    Rgb color{};
    bool bold = false;
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// Columns [from, to) of a line of text, from its left edge.
struct TextSpan {
    int from = 0;
    int to = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Points at 96 pixels per inch, the design resolution.
inline int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

}  // namespace qm
