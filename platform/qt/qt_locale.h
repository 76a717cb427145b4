#pragma once

#include <string>

namespace qm {

// The radix character of the named locale's LC_NUMERIC ("" names the user's) as the C library
// gives it; empty when the locale cannot be made.
std::string radixCharacterOf(const char* localeName);

// The user's decimal separator, as the environment's LC_ALL, LC_NUMERIC and LANG give it.
inline std::string localeDecimalSeparator() {
    return radixCharacterOf("");
}

}  // namespace qm
