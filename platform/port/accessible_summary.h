#pragma once

#include <span>
#include <string>

#include "platform/port/accessible_child.h"

namespace qm {

// The window's figures in one line, for a screen reader arriving at the window: the texts' names
// in list order, the bar left out (its whole percent repeats a text).
std::string accessibleSummary(std::span<const AccessibleChild> children);

}  // namespace qm
