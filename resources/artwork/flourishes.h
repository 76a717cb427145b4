#pragma once

#include "resources/artwork/coverage_mask.h"

namespace qm::art {

// The floral flourishes of the skin as coverage over the whole skin, kept inside their box; for
// a skin of width x height device pixels drawn at `scale`.
CoverageMask drawFlourishes(int width, int height, double scale);

}  // namespace qm::art
