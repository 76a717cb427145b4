#pragma once

#include <string>

namespace qm::art {

// The ornament as scalable vector graphics, for the desktop's scalable icon.
std::string ornamentSvg();

}  // namespace qm::art
