#include "resources/artwork/panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "resources/artwork/det_math.h"
#include "resources/artwork/skin_layout.h"

namespace qm::art {
namespace {

// How far each corner cuts into the rows nearest the panel's top or bottom edge, row by row from
// the edge. Hand-drawn rather than computed: the four corners differ on purpose.
constexpr std::array<int, 7> kTopLeft = {9, 6, 4, 3, 2, 1, 1};
constexpr std::array<int, 6> kTopRight = {8, 5, 3, 2, 1, 1};
constexpr std::array<int, 5> kBottomLeft = {5, 3, 2, 1, 1};
constexpr std::array<int, 4> kBottomRight = {4, 2, 1, 1};

int inset(std::span<const int> corner, int rowsFromEdge) {
    return rowsFromEdge < static_cast<int>(corner.size()) ? corner[rowsFromEdge] : 0;
}

// The cut at a design distance from the edge: the table holds it at the rows' centres, and
// between them the outline runs straight, so a finer grid follows a smooth corner instead of
// the design's stairs.
double insetAt(std::span<const int> corner, double fromEdge) {
    const double row = fromEdge - 0.5;
    if (row <= 0.0) return corner[0];
    const int k = static_cast<int>(std::floor(row));
    return lerp(inset(corner, k), inset(corner, k + 1), row - k);
}

}  // namespace

PanelRow panelRow(int y, double scale) {
    const Box& p = layout::kPanel;
    const double centre = (y + 0.5) / scale;
    if (centre < p.top || centre >= p.bottom + 1.0) {
        return {};
    }
    const double fromTop = centre - p.top;
    const double fromBottom = p.bottom + 1.0 - centre;
    const double left = std::max(insetAt(kTopLeft, fromTop), insetAt(kBottomLeft, fromBottom));
    const double right = std::max(insetAt(kTopRight, fromTop), insetAt(kBottomRight, fromBottom));
    // The first and last pixel whose centre lies inside [left edge, right edge).
    const int first = static_cast<int>(std::ceil(scale * (p.left + left) - 0.5));
    const int last = static_cast<int>(std::ceil(scale * (p.right + 1.0 - right) - 0.5)) - 1;
    return {first, last};
}

}  // namespace qm::art
