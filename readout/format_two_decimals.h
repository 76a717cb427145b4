#pragma once

#include <string>
#include <string_view>

#include "readout/extended.h"

namespace qm {

// Writes v with the pattern "#.00": |v| is first taken to 18 significant decimal digits (ties to
// even), then rounded to two decimals with halves going up. The integer part is left out when it
// is 0, and a value that rounds to 0 has no sign (".00"). Exact for every value, independent of
// the C locale. Raises qm::Exception for |v| >= 2^128, which the readout never produces.
std::string FormatTwoDecimals(const Extended& v, std::string_view decimalSeparator);

// The same text, appended to out: allocates nothing when out has the capacity.
void appendTwoDecimals(std::string& out, const Extended& v, std::string_view decimalSeparator);

}  // namespace qm
