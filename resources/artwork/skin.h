#pragma once

#include "resources/artwork/image.h"

namespace qm::art {

// The skin picture: the black panel with flourishes and the ornament on the magenta key colour,
// drawn for `scale` device pixels per design pixel (1: the committed picture).
RgbImage renderSkin(double scale = 1.0);

// The skin's region that the About picture repeats, from a skin drawn at `scale`.
RgbImage cutAbout(const RgbImage& skin, double scale = 1.0);

}  // namespace qm::art
