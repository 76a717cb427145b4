#pragma once

#include <string>
#include <string_view>

namespace qm {

// The separator as the platform gives it when that is exactly one character (one valid UTF-8
// code point), else ".".
std::string normalizeDecimalSeparator(std::string_view raw);

}  // namespace qm
