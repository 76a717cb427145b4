#pragma once

#include <string>

namespace qm {

// "Author : <name>. " + CR + the home page, both set when the program is built.
std::string aboutText();

}  // namespace qm
