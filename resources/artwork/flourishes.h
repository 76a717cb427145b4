#pragma once

#include "resources/artwork/coverage_mask.h"

namespace qm::art {

// The floral flourishes of the skin as coverage over the whole skin, kept inside their box.
CoverageMask drawFlourishes();

}  // namespace qm::art
