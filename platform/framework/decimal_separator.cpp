/*
 * Accepts the platform's separator only if it decodes as one UTF-8 code point; other input, empty
 * text included, becomes ".".
 */
#include "platform/framework/decimal_separator.h"

#include <cstdint>

namespace qm {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Whether s is one well-formed UTF-8 sequence: shortest form, no surrogate, at most U+10FFFF.
bool isSingleCodePoint(std::string_view s) {
    if (s.empty() || s.size() > 4) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length;
    std::uint32_t cp;
    if (lead < 0x80) {
        length = 1;
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07u;
    } else {
        return false;
    }
    if (s.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!isContinuation(c)) return false;
        // Each continuation byte adds six bits: D9 AB starts as 0x19 and becomes 0x66B.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Smallest code point allowed for each length: C0 AE decodes to 0x2E in two bytes, below 0x80,
    // so this overlong "." is refused.
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp >= kShortest[length] && cp <= 0x10FFFF && !surrogate;
}

}  // namespace

std::string normalizeDecimalSeparator(std::string_view raw) {
    return isSingleCodePoint(raw) ? std::string(raw) : std::string(".");
}

}  // namespace qm
