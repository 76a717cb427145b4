/*
 * Appends integers and text to a growing byte vector, splitting numbers by shifts so that the byte
 * order written does not depend on the host's own.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm::art {

using Bytes = std::vector<std::uint8_t>;

// Only the low 16 bits of v are written; higher bits are dropped.
inline void putLe16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void putLe32(Bytes& out, std::uint32_t v) {
    putLe16(out, v & 0xFFFFu);
    putLe16(out, v >> 16);
}

inline void putBe32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

inline void putText(Bytes& out, std::string_view text) {
    for (const char c : text) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

}  // namespace qm::art
