#pragma once

#include <bit>
#include <cstdint>

namespace qm {

// An unsigned 128-bit integer in two words. Portable on purpose: MSVC has no 128-bit type, and
// the figures must come out the same on every compiler.
struct UInt128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
};

constexpr bool isZero(UInt128 v) {
    return (v.hi | v.lo) == 0;
}

constexpr int countLeadingZeros(UInt128 v) {
    return v.hi != 0 ? std::countl_zero(v.hi) : 64 + std::countl_zero(v.lo);
}

// 0 <= n < 128.
constexpr UInt128 shiftLeft(UInt128 v, int n) {
    if (n == 0) return v;
    if (n >= 64) return {v.lo << (n - 64), 0};
    return {(v.hi << n) | (v.lo >> (64 - n)), v.lo << n};
}

// 0 <= n < 128.
constexpr UInt128 shiftRight(UInt128 v, int n) {
    if (n == 0) return v;
    if (n >= 64) return {0, v.hi >> (n - 64)};
    return {v.hi >> n, (v.lo >> n) | (v.hi << (64 - n))};
}

// The bits below bit n; 0 <= n < 128.
constexpr UInt128 lowBits(UInt128 v, int n) {
    if (n >= 64) return {v.hi & ((std::uint64_t{1} << (n - 64)) - 1), v.lo};
    return {0, v.lo & ((std::uint64_t{1} << n) - 1)};
}

// Shifts right by any n >= 0 and folds every bit shifted out into bit 0, so that a later
// rounding still sees that the value lay above the truncated one.
constexpr UInt128 shiftRightSticky(UInt128 v, int n) {
    if (n == 0) return v;
    if (n >= 128) return {0, isZero(v) ? 0u : 1u};
    const bool lost = !isZero(lowBits(v, n));
    UInt128 r = shiftRight(v, n);
    r.lo |= lost ? 1 : 0;
    return r;
}

// Wraps modulo 2^128.
constexpr UInt128 add(UInt128 a, UInt128 b) {
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

// Wraps modulo 2^128.
constexpr UInt128 subtract(UInt128 a, UInt128 b) {
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

// The full product of two 64-bit words.
constexpr UInt128 multiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// v * k, wrapping modulo 2^128.
constexpr UInt128 multiplySmall(UInt128 v, std::uint32_t k) {
    UInt128 r = multiplyWide(v.lo, k);
    r.hi += v.hi * k;
    return r;
}

// Divides v by d in place and returns the remainder; d > 0.
constexpr std::uint32_t divideSmall(UInt128& v, std::uint32_t d) {
    std::uint64_t rest = 0;
    std::uint64_t words[4] = {v.hi >> 32, v.hi & 0xffffffffu, v.lo >> 32, v.lo & 0xffffffffu};
    for (std::uint64_t& w : words) {
        const std::uint64_t part = (rest << 32) | w;
        w = part / d;
        rest = part % d;
    }
    v = {(words[0] << 32) | words[1], (words[2] << 32) | words[3]};
    return static_cast<std::uint32_t>(rest);
}

// (n.hi * 2^64 + n.lo) / d for d with its top bit set and n.hi < d, so that the quotient fits in
// 64 bits; rest gets the remainder. Long division in 32-bit digits, each estimated from the top
// digit of d and corrected at most twice.
constexpr std::uint64_t divideWide(UInt128 n, std::uint64_t d, std::uint64_t& rest) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = d >> 32, d0 = d & 0xffffffffu;
    const std::uint64_t n1 = n.lo >> 32, n0 = n.lo & 0xffffffffu;
    auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / d1;
        std::uint64_t r = top - q * d1;
        while (q >= kBase || q * d0 > ((r << 32) | next)) {
            --q;
            r += d1;
            if (r >= kBase) break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(n.hi, n1);
    const std::uint64_t middle = (n.hi << 32) + n1 - q1 * d;  // below d, so exact mod 2^64
    const std::uint64_t q0 = digit(middle, n0);
    rest = (middle << 32) + n0 - q0 * d;
    return (q1 << 32) | q0;
}

}  // namespace qm
