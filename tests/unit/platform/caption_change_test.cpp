#include "platform/framework/caption_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace qm {
namespace {

constexpr int kPitch = 6;
const FontRequest kFont{"Trebuchet MS", -11, kLime, true};  // a margin of 4 pixels

// A fixed-pitch font, in 1/64 pixel, that kerns "7." by two pixels, as proportional fonts often
// do.
int kerned64(std::string_view text) {
    int width = static_cast<int>(text.size()) * kPitch;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '7' && text[i + 1] == '.') width -= 2;
    return width * 64;
}

// A font placed at fractions of a pixel: "1" is 6.25 pixels wide and "7" 6.125.
int fractional64(std::string_view text) {
    int width = 0;
    for (const char c : text) width += c == '1' ? 400 : c == '7' ? 392 : 384;
    return width;
}

// The wider caption's rectangle, as a label measures it before asking for the columns.
template <class Width64>
ChangedColumns columnsOf(const Width64& width64, const FontRequest& font, std::string_view before,
                         std::string_view after) {
    const int widest = caption_change::ceilPixels(std::max(width64(before), width64(after)));
    return changedColumns(width64, font, before, after, widest);
}

struct Case {
    const char* what;
    std::string before;
    std::string after;
    ChangedColumns expected;
};

TEST(ChangedColumns, CoverWhatMovesAndSpareTheHeadAndAnAlignedTail) {
    const Case cases[] = {
        {"one digit", "Used : 1234.00 MB", "Used : 1238.00 MB", {56, 70}},
        {"a digit inside", "PF : 10.00/20.00 MB", "PF : 12.00/20.00 MB", {32, 46}},
        {"the first character", "1.00", "2.00", {-4, 10}},
        {"a longer figure moves the tail", "Used : 999.00 MB", "Used : 1003.00 MB", {38, 106}},
        {"a shorter figure moves the tail", "50.00%", "7.50%", {-4, 40}},
        {"kerning before the tail moves it", "17.00", "14.00", {2, 34}},
        {"kerning gone from the tail", "14.00", "17.00", {2, 34}},
        {"a cut end", "Used : 12", "Used : 1", {44, 58}},
        {"a grown end", "Used : 1", "Used : 12", {44, 58}},
        {"nothing in common", "abc", "xyz", {-4, 22}},
        {"a multi-byte separator",
         "Used : 1\xd9\xab"
         "50 MB",
         "Used : 1\xd9\xab"
         "75 MB",
         {-4, 94}},
        {"a control character", "a\tb1", "a\tb2", {-4, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(columnsOf(kerned64, kFont, c.before, c.after), c.expected);
    }
}

// "10 " and "17 " both round to 18 pixels, yet the tail after them starts an eighth of a pixel
// apart, which antialiased glyphs show.
TEST(ChangedColumns, ATailMovedByAFractionOfAPixelIsRepainted) {
    EXPECT_EQ(columnsOf(fractional64, kFont, "10 MB", "17 MB"), (ChangedColumns{2, 35}));
    EXPECT_EQ(columnsOf(fractional64, kFont, "10 MB", "13 MB"), (ChangedColumns{2, 17}));
}

TEST(ChangedColumns, TheMarginGrowsWithTheFont) {
    const FontRequest large{"Trebuchet MS", -40, kRed, false};
    const ChangedColumns small = columnsOf(kerned64, kFont, "1234 MB", "1238 MB");
    const ChangedColumns big = columnsOf(kerned64, large, "1234 MB", "1238 MB");
    EXPECT_LT(big.from, small.from);
    EXPECT_GT(big.to, small.to);
}

// Every byte value at every place of texts up to 24 bytes long, and pairs of bytes that
// could carry or borrow into their neighbour.
TEST(PrintableAscii, IsTrueExactlyWhenEveryByteIsFrom0x20To0x7e) {
    for (std::size_t length = 1; length <= 24; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(length, 'a');
                text[at] = static_cast<char>(byte);
                ASSERT_EQ(caption_change::printableAscii(text), byte >= 0x20 && byte < 0x7f)
                    << length << " bytes, " << byte << " at " << at;
            }
        }
    }
    using namespace std::string_view_literals;
    for (const std::string_view pair :
         {"\xff\x7e"sv, "\x7e\xff"sv, "\x1f\x20"sv, "\x20\x1f"sv, "\x00\x20"sv, "\x7f\x7e"sv}) {
        for (std::size_t at = 0; at + 2 <= 16; ++at) {
            std::string text(16, ' ');
            text.replace(at, 2, pair);
            EXPECT_FALSE(caption_change::printableAscii(text)) << at;
        }
    }
    EXPECT_TRUE(caption_change::printableAscii(""));
    EXPECT_TRUE(caption_change::printableAscii(" ~ Used : 1234.00 MB/PF : 10.00/20.00 MB"));
}

// Texts of every length up to 20 and the same with bytes cut out at every place and others put
// in, against a byte-by-byte count; the tail starting after each possible head.
TEST(CommonHeadAndTail, CountTheEqualBytesUpToTheFirstDifferenceFromEachEnd) {
    const auto head = [](std::string_view a, std::string_view b) {
        std::size_t n = 0;
        while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
        return n;
    };
    const auto tail = [](std::string_view a, std::string_view b, std::size_t from) {
        std::size_t n = 0;
        while (n + from < a.size() && n + from < b.size() &&
               a[a.size() - 1 - n] == b[b.size() - 1 - n])
            ++n;
        return n;
    };
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string a;
        for (std::size_t i = 0; i < length; ++i) a += static_cast<char>('a' + i);
        for (std::size_t at = 0; at <= length; ++at) {
            for (std::size_t cut = 0; at + cut <= length; ++cut) {
                for (std::size_t put = 0; put <= 3; ++put) {
                    const std::string b =
                        a.substr(0, at) + std::string(put, '#') + a.substr(at + cut);
                    SCOPED_TRACE("\"" + a + "\" \"" + b + "\"");
                    const std::size_t h = caption_change::commonHead(a, b);
                    ASSERT_EQ(h, head(a, b));
                    for (std::size_t from = 0; from <= h; ++from) {
                        ASSERT_EQ(caption_change::commonTail(a, b, from), tail(a, b, from)) << from;
                        ASSERT_EQ(caption_change::commonTail(b, a, from), tail(b, a, from)) << from;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qm
