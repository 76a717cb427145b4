#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/port/common_text.h"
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
using qm::commonHead;
using qm::commonTail;
inline int inkMargin(const FontRequest& font) {
    return (std::abs(font.height) + 2) / 3;
}
inline int floorPixels(int advance64) {
    return advance64 >= 0 ? advance64 / 64 : -((-advance64 + 63) / 64);
}
inline int ceilPixels(int advance64) {
    return -floorPixels(-advance64);
}

}  // namespace caption_change

// Where two captions differ: the lengths of their common head and of their common tail after
// it, found only where both are printable ASCII (`plain`).
struct CaptionEdges {
    bool plain = false;
    std::size_t head = 0;
    std::size_t tail = 0;
};
CaptionEdges edgesOf(std::string_view before, std::string_view after);

// The advances, in 1/64 pixel, that the columns of a change rest on: of after's first `head`
// bytes, then, where the tail is not empty, of its text up to the tail and up to and with the
// tail's first character, and of before's up to and with it.
struct EdgeAdvances {
    int afterHead = 0;
    int afterToTail = 0;
    int afterWithTail = 0;
    int beforeWithTail = 0;
};

// When only some characters change (a figure's last digits), the rest of the line stays where
// it was: the common head keeps its place, and so does the common tail when the text before it
// ends at the same place in both. Kerning at the edges and ink outside a glyph's advance stay
// within a margin taken from the font's height, which also widens the whole line, since a
// glyph's ink may reach past either end. Text other than printable ASCII may be shaped in context
// (bidirectional runs, joining forms), so it changes everywhere. The advances to the tail's first
// character and with it make its kerning with what precedes it part of the comparison: equal
// advances put every character of the tail at the same place. `widest` is the wider of the two
// captions' rectangles.
inline ChangedColumns columnsOf(const CaptionEdges& edges, const EdgeAdvances& advances,
                                const FontRequest& font, int widest) {
    using namespace caption_change;
    const int margin = inkMargin(font);
    ChangedColumns columns{-margin, widest + margin};
    if (!edges.plain) return columns;
    if (edges.head > 0) columns.from = floorPixels(advances.afterHead) - margin;
    if (edges.tail > 0 && advances.beforeWithTail == advances.afterWithTail)
        columns.to = ceilPixels(advances.afterToTail) + margin;
    return columns;
}

// The same, measured with `widths64(text, lengths, widths)`: the advance of each of text's first
// `lengths[i]` bytes laid out alone in the caption's font, in 1/64 pixel. It is asked only for
// what the captions' edges need.
template <class Widths64>
ChangedColumns changedColumnsOf(const Widths64& widths64, const FontRequest& font,
                                std::string_view before, std::string_view after, int widest) {
    const CaptionEdges edges = edgesOf(before, after);
    EdgeAdvances advances;
    if (edges.plain && (edges.head > 0 || edges.tail > 0)) {
        const std::size_t toTail = after.size() - edges.tail;
        const std::size_t lengths[] = {edges.head, toTail, toTail + 1};
        int widths[3] = {};
        widths64(after, std::span(lengths, edges.tail > 0 ? 3 : 1), std::span(widths));
        advances = {widths[0], widths[1], widths[2]};
    }
    if (edges.plain && edges.tail > 0) {
        const std::size_t withTail = before.size() - edges.tail + 1;
        widths64(before, std::span(&withTail, 1), std::span(&advances.beforeWithTail, 1));
    }
    return columnsOf(edges, advances, font, widest);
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
