#include "resources/artwork/panel.h"

#include <algorithm>
#include <array>
#include <span>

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

}  // namespace

PanelRow panelRow(int y) {
    const Box& p = layout::kPanel;
    if (y < p.top || y > p.bottom) {
        return {};
    }
    const int fromTop = y - p.top;
    const int fromBottom = p.bottom - y;
    const int left = std::max(inset(kTopLeft, fromTop), inset(kBottomLeft, fromBottom));
    const int right = std::max(inset(kTopRight, fromTop), inset(kBottomRight, fromBottom));
    return {p.left + left, p.right - right};
}

}  // namespace qm::art
