#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/port/font.h"

namespace qm {

// The columns of a one-line caption, measured from its left edge, whose pixels may differ when
// its text changes.
struct ChangedColumns {
    int from = 0;
    int to = 0;
    friend bool operator==(const ChangedColumns&, const ChangedColumns&) = default;
};

namespace caption_change {

bool printableAscii(std::string_view text);
std::size_t commonHead(std::string_view a, std::string_view b);
// The length of the common end of a and b that starts after `head` in both.
std::size_t commonTail(std::string_view a, std::string_view b, std::size_t head);
int inkMargin(const FontRequest& font);
int floorPixels(int advance64);
int ceilPixels(int advance64);

}  // namespace caption_change

// When only some characters change (a figure's last digits), the rest of the line stays where
// it was: the common head keeps its place, and so does the common tail when the text before it
// ends at the same place in both. Kerning at the edges and ink outside a glyph's advance stay
// within a margin taken from the font's height, which also widens the whole line, since a
// glyph's ink may reach past either end. Text other than printable ASCII may be shaped in context
// (bidirectional runs, joining forms), so it changes everywhere.
// `widths64(text, lengths, widths)` gives the advance of each of text's first `lengths[i]` bytes
// laid out alone in the caption's font, in 1/64 pixel; `widest` the wider of the two captions'
// rectangles, which the caller has measured already.
template <class Widths64>
ChangedColumns changedColumnsOf(const Widths64& widths64, const FontRequest& font,
                                std::string_view before, std::string_view after, int widest) {
    using namespace caption_change;
    const int margin = inkMargin(font);
    ChangedColumns columns{-margin, widest + margin};
    if (!printableAscii(before) || !printableAscii(after)) return columns;
    const std::size_t head = commonHead(before, after);
    const std::size_t tail = commonTail(before, after, head);
    // Up to and with the tail's first character, so that its kerning with what precedes it is
    // part of the comparison: equal advances put every character of the tail at the same place.
    const std::size_t beforeEdge = before.size() - tail;
    const std::size_t afterEdge = after.size() - tail;
    const std::size_t afterLengths[] = {head, afterEdge + 1, afterEdge};
    int afterWidths[3] = {};
    if (tail > 0 || head > 0)
        widths64(after, std::span(afterLengths, tail > 0 ? 3 : 1), std::span(afterWidths));
    if (head > 0) columns.from = floorPixels(afterWidths[0]) - margin;
    if (tail == 0) return columns;
    const std::size_t beforeLength = beforeEdge + 1;
    int beforeWidth = 0;
    widths64(before, std::span(&beforeLength, 1), std::span(&beforeWidth, 1));
    if (beforeWidth == afterWidths[1]) columns.to = ceilPixels(afterWidths[2]) + margin;
    return columns;
}

// The same from `width64(text)`, the advance of a whole text: one call for each length.
template <class Width64>
ChangedColumns changedColumns(const Width64& width64, const FontRequest& font,
                              std::string_view before, std::string_view after, int widest) {
    const auto widths64 = [&](std::string_view text, std::span<const std::size_t> lengths,
                              std::span<int> widths) {
        for (std::size_t i = 0; i < lengths.size(); ++i)
            widths[i] = width64(text.substr(0, lengths[i]));
    };
    return changedColumnsOf(widths64, font, before, after, widest);
}

}  // namespace qm
