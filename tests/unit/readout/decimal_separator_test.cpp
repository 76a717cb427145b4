#include "readout/decimal_separator.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qm {
namespace {

TEST(DecimalSeparator, KeepsOneCharacterOfAnyLength) {
    for (std::string_view s : {".", ",", "\u066B", "\u2019", "\U0001D11E"}) {
        EXPECT_EQ(normalizeDecimalSeparator(s), s);
    }
}

TEST(DecimalSeparator, FallsBackToAPoint) {
    const std::string_view cases[] = {
        "",
        ",,",
        "ab",
        "\xC3",              // truncated sequence
        "\x80",              // continuation byte alone
        "\xC0\xAE",          // overlong "."
        "\xE0\x80\xAE",      // overlong "."
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xC3\xA9x",  // one character and more
    };
    for (std::string_view s : cases) EXPECT_EQ(normalizeDecimalSeparator(s), ".") << s;
}

}  // namespace
}  // namespace qm
