#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/port/accessible_child.h"

namespace qm {

enum class AccessibleDirection { Up, Down, Left, Right, Next, Previous, FirstChild, LastChild };

// Where a screen reader's "go that way" leads among the window's children. Next and previous run
// through the list; first and last child lead from the window itself (`from` empty) to the ends
// of the list; a direction on screen leads to the nearest child whose rectangle lies wholly that
// way, the first listed on a tie. None at an end, where nothing lies that way, or for a way the
// start does not have (a child has no children; the window's neighbours are the platform's).
std::optional<std::size_t> navigateAccessible(std::span<const AccessibleChild> children,
                                              std::optional<std::size_t> from,
                                              AccessibleDirection direction);

}  // namespace qm
