#pragma once

#include <string>
#include <string_view>

namespace qm {

// `text` as a screen reader is given it: a number that starts at the decimal separator gets its
// leading zero (".45%" -> "0.45%"), which a speech synthesiser would otherwise read as "dot four
// five". The panel shows its own format.
std::string withLeadingZeros(std::string_view text, std::string_view separator);

}  // namespace qm
