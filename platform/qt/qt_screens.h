#pragma once

#include "platform/geometry.h"

namespace qm {

Size primaryScreenSize();
// The available geometry of the screen the window overlaps most, or of the nearest one.
Rect screenWorkAreaFor(const Rect& window);

}  // namespace qm
