#include "platform/framework/label.h"

#include <algorithm>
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

// Ink that stays inside the columns the margin gives, which the label's paint goes by.
std::optional<ChangedColumns> TLabel::inkColumns(const TextSpan& ink, int widest) const {
    const int margin = caption_change::inkMargin(font_);
    if (ink.from < -margin || ink.to > widest + margin) return std::nullopt;
    return ChangedColumns{ink.from, ink.to};
}

// The current caption's advance up to `length` bytes where none was kept from its own change.
int TLabel::measureAdvanceOfCaption(std::size_t length) const {
    int width = 0;
    Parent()->backend().textAdvances64(font_, caption_, std::span(&length, 1),
                                       std::span(&width, 1));
    return width;
}

// The new caption is measured once, for its rectangle and for the columns it changes: where the
// backend knows every glyph's ink, only that of the glyphs that change; otherwise from the
// advances at the edges of the change, which are kept, since the next change starts from them.
TLabel::Change TLabel::measureChange(std::string_view caption, int widthBefore) {
    Backend& backend = Parent()->backend();
    if (const std::optional<TextSpan> ink = backend.textInkChange(font_, caption_, caption)) {
        const Size extent = backend.textExtent(font_, caption);
        if (const auto columns = inkColumns(*ink, std::max(widthBefore, extent.width))) {
            kept_.forget();
            return {extent, *columns};
        }
    }
    const CaptionEdges edges = edgesOf(caption_, caption);
    if (!edges.plain) {
        kept_.forget();
        const Size extent = backend.textExtent(font_, caption);
        return {extent, columnsOf(edges, {}, font_, std::max(widthBefore, extent.width))};
    }
    const std::size_t toTail = caption.size() - edges.tail;
    const KeptAdvances::Lengths lengths{caption.size(), edges.head, toTail, toTail + 1};
    const std::size_t asked = edges.tail > 0 ? 4 : 2;
    KeptAdvances::Widths widths{};
    const Size extent = backend.textExtentAndAdvances64(
        font_, caption, std::span(lengths.data(), asked), std::span(widths.data(), asked));
    EdgeAdvances advances{widths[1], widths[2], widths[3], 0};
    if (edges.tail > 0) {
        const std::size_t withTail = caption_.size() - edges.tail + 1;
        const auto kept = kept_.find(Parent(), Parent()->scaleChanges(), withTail);
        advances.beforeWithTail = kept ? *kept : measureAdvanceOfCaption(withTail);
    }
    const ChangedColumns columns =
        columnsOf(edges, advances, font_, std::max(widthBefore, extent.width));
    kept_.keep(Parent(), Parent()->scaleChanges(), lengths, widths, asked);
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
    Parent()->invalidate({Left() + change.columns.from, rows.top,
                          change.columns.to - change.columns.from, rows.height});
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
