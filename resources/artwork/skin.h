#pragma once

#include "resources/artwork/image.h"

namespace qm::art {

// The skin picture: the black panel with flourishes and the ornament on the magenta key colour.
RgbImage renderSkin();

// The skin's region that the About picture repeats.
RgbImage cutAbout(const RgbImage& skin);

}  // namespace qm::art
