/*
 * Builds tiny BMP files in memory and checks that loadBmp turns them into the same picture
 * whichever way the rows are stored, or throws Exception. Each pixel's colour encodes its own
 * position, so a swapped row, column or channel shows up as a wrong value.
 */
#include "platform/port/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/port/exception.h"

namespace qm {
namespace {

// Writes v low byte first, the byte order of BMP header fields; the caller makes sure that b has
// four bytes from at.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 3 × 2 24-bit BMP (rows padded to 12 bytes); pixel (x, y) has blue x, green y, red 7.
std::vector<std::uint8_t> smallBmp(bool bottomUp, std::uint16_t bpp = 24) {
    std::vector<std::uint8_t> b(54 + 24, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, 3);
    // A negative height marks rows stored from the top down.
    put32(b, 22, bottomUp ? 2u : static_cast<std::uint32_t>(-2));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bpp);
    for (int y = 0; y < 2; ++y) {
        const int row = bottomUp ? 1 - y : y;
        for (int x = 0; x < 3; ++x) {
            // The top row comes last in a bottom-up file, so pixel (2, 0) lies at 54 + 12 + 6 =
            // 72.
            const std::size_t at = 54 + row * 12 + x * 3;
            b[at] = static_cast<std::uint8_t>(x);
            b[at + 1] = static_cast<std::uint8_t>(y);
            b[at + 2] = 7;
        }
    }
    return b;
}

TEST(LoadBmp, ReadsBothRowOrdersWithPaddedRows) {
    for (const bool bottomUp : {true, false}) {
        const Bitmap bitmap = loadBmp(smallBmp(bottomUp));
        ASSERT_EQ(bitmap.width, 3);
        ASSERT_EQ(bitmap.height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(bitmap.pixel(x, y),
                          (Rgb{7, static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x)}))
                    << "bottomUp " << bottomUp << " at " << x << "," << y;
    }
}

TEST(LoadBmp, RefusesWhatItCannotShow) {
    auto truncated = smallBmp(true);
    // Keeps the whole header but only 6 of the 24 pixel bytes.
    truncated.resize(60);
    auto notBmp = smallBmp(true);
    notBmp[0] = 'X';
    const std::vector<std::vector<std::uint8_t>> bad{truncated, notBmp, smallBmp(true, 32), {}};
    for (const auto& file : bad) EXPECT_THROW(loadBmp(file), Exception);
}

}  // namespace
}  // namespace qm
