#pragma once

#include <algorithm>
#include <cstddef>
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
// `width64(text)` is the advance of text laid out alone in the caption's font, in 1/64 pixel;
// `widest` the wider of the two captions' rectangles, which the caller has measured already.
template <class Width64>
ChangedColumns changedColumns(const Width64& width64, const FontRequest& font,
                              std::string_view before, std::string_view after, int widest) {
    using namespace caption_change;
    const int margin = inkMargin(font);
    ChangedColumns columns{-margin, widest + margin};
    if (!printableAscii(before) || !printableAscii(after)) return columns;
    const std::size_t head = commonHead(before, after);
    if (head > 0) columns.from = floorPixels(width64(after.substr(0, head))) - margin;
    const std::size_t tail = commonTail(before, after, head);
    if (tail == 0) return columns;
    // Up to and with the tail's first character, so that its kerning with what precedes it is
    // part of the comparison: equal advances put every character of the tail at the same place.
    const std::size_t beforeEdge = before.size() - tail;
    const std::size_t afterEdge = after.size() - tail;
    if (width64(before.substr(0, beforeEdge + 1)) == width64(after.substr(0, afterEdge + 1)))
        columns.to = ceilPixels(width64(after.substr(0, afterEdge))) + margin;
    return columns;
}

}  // namespace qm
