#pragma once

#include "resources/artwork/image.h"

namespace qm::art {

// The ornament as a square icon image with straight alpha.
RgbaImage renderIcon(int size);

}  // namespace qm::art
