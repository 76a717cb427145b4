#include "platform/framework/label.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/framework/application.h"
#include "platform/framework/caption_change.h"
#include "platform/framework/form.h"
#include "platform/framework/spoken_numbers.h"

namespace qm {

Size TLabel::measure(std::string_view caption) const {
    return Parent()->backend().textExtent(font_, caption);
}

void TLabel::adjustSize() {
    if (Parent()) sizeTo(measure(caption_));
}

void TLabel::sizeTo(Size extent) {
    setBounds({Left(), Top(), extent.width, extent.height});
}

void TLabel::setFont(FontRequest font) {
    font_ = std::move(font);
    kept_.forget();
}

// The current caption's advance up to `length` bytes: kept from its own change, or measured.
int TLabel::advanceOfCaption(std::size_t length) const {
    if (const auto kept = kept_.find(*Parent(), length)) return *kept;
    int width = 0;
    Parent()->backend().textAdvances64(font_, caption_, std::span(&length, 1),
                                       std::span(&width, 1));
    return width;
}

// The new caption is measured once, for its rectangle and for the advances at the edges of the
// change, which are kept: the next change starts from them.
TLabel::Change TLabel::measureChange(std::string_view caption, int widthBefore) {
    const CaptionEdges edges = edgesOf(caption_, caption);
    if (!edges.plain) {
        kept_.forget();
        const Size extent = measure(caption);
        return {extent, columnsOf(edges, {}, font_, std::max(widthBefore, extent.width))};
    }
    std::array<std::size_t, 4> lengths{caption.size(), edges.head};
    std::size_t asked = 2;
    if (edges.tail > 0) {
        lengths[asked++] = caption.size() - edges.tail;
        lengths[asked++] = caption.size() - edges.tail + 1;
    }
    std::array<int, 4> widths{};
    const std::span<const std::size_t> measured(lengths.data(), asked);
    const Size extent = Parent()->backend().textExtentAndAdvances64(
        font_, caption, measured, std::span(widths.data(), asked));
    EdgeAdvances advances{widths[1], widths[2], widths[3], 0};
    if (edges.tail > 0)
        advances.beforeWithTail = advanceOfCaption(caption_.size() - edges.tail + 1);
    const ChangedColumns columns =
        columnsOf(edges, advances, font_, std::max(widthBefore, extent.width));
    kept_.keep(*Parent(), measured, std::span(widths.data(), asked));
    return {extent, columns};
}

void TLabel::setCaption(std::string_view caption) {
    if (caption == caption_) return;
    if (!Parent()) {
        caption_.assign(caption);
        kept_.forget();
        return;
    }
    const Rect before = BoundsRect();
    const Change change = measureChange(caption, before.width);
    caption_.assign(caption);
    sizeTo(change.extent);
    const Rect rows = unite(before, BoundsRect());
    invalidate({Left() + change.columns.from, rows.top, change.columns.to - change.columns.from,
                rows.height});
    Parent()->accessibleChanged(*this);
}

// Ink may reach past the advance box by the font's margin, which repaints cover too.
void TLabel::paint(Canvas& canvas, const Rect& dirty) const {
    const int margin = caption_change::inkMargin(font_);
    const Rect& bounds = BoundsRect();
    const Rect inked{bounds.left - margin, bounds.top, bounds.width + 2 * margin, bounds.height};
    if (!intersect(inked, dirty).empty()) canvas.drawText({Left(), Top()}, caption_, font_);
}

std::optional<AccessibleChild> TLabel::accessibleState() const {
    const std::string separator = Parent() ? Parent()->application().DecimalSeparator() : ".";
    AccessibleChild text;
    text.role = AccessibleRole::StaticText;
    text.name = withLeadingZeros(caption_, separator);
    text.bounds = BoundsRect();
    return text;
}

}  // namespace qm
