#include "platform/framework/label.h"

#include <algorithm>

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

ChangedColumns TLabel::columnsChangedBy(std::string_view caption, int widest) const {
    Backend& backend = Parent()->backend();
    if (const auto ink = inkChangedBy(backend, caption, widest)) return *ink;
    const auto widths64 = [&](std::string_view text, std::span<const std::size_t> lengths,
                              std::span<int> widths) {
        backend.textAdvances64(font_, text, lengths, widths);
    };
    return changedColumnsOf(widths64, font_, caption_, caption, widest);
}

// Where the backend knows every glyph's ink, only that of the glyphs that change; that stays
// inside the columns the margin gives, which the label's paint goes by.
std::optional<ChangedColumns> TLabel::inkChangedBy(Backend& backend, std::string_view caption,
                                                   int widest) const {
    const std::optional<TextSpan> ink = backend.textInkChange(font_, caption_, caption);
    if (!ink) return std::nullopt;
    const int margin = caption_change::inkMargin(font_);
    if (ink->from < -margin || ink->to > widest + margin) return std::nullopt;
    return ChangedColumns{ink->from, ink->to};
}

// The new caption is measured once, for its rectangle and for the columns it changes.
void TLabel::setCaption(std::string_view caption) {
    if (caption == caption_) return;
    if (!Parent()) {
        caption_.assign(caption);
        return;
    }
    const Rect before = BoundsRect();
    const Size extent = measure(caption);
    const ChangedColumns columns = columnsChangedBy(caption, std::max(before.width, extent.width));
    caption_.assign(caption);
    sizeTo(extent);
    const Rect rows = unite(before, BoundsRect());
    invalidate({Left() + columns.from, rows.top, columns.to - columns.from, rows.height});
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
