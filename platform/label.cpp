/*
 * Sizes itself to its caption, measured with the parent's backend.
 */
#include "platform/label.h"

#include "platform/form.h"

namespace qm {

Size TLabel::measure() const {
    return Parent()->backend().textExtent(font_, caption_);
}

void TLabel::adjustSize() {
    // Without a parent there is no backend to measure with, so the bounds stay as they are.
    if (!Parent()) return;
    const Size extent = measure();
    setBounds({Left(), Top(), extent.width, extent.height});
}

void TLabel::setCaption(std::string_view caption) {
    if (caption == caption_) return;
    const Rect before = BoundsRect();
    caption_.assign(caption);
    adjustSize();
    // Covers the old and new bounds, so that a shorter caption leaves no remains of the longer
    // one.
    invalidate(unite(before, BoundsRect()));
}

void TLabel::paint(Canvas& canvas, const Rect& dirty) const {
    if (!intersect(BoundsRect(), dirty).empty()) canvas.drawText({Left(), Top()}, caption_, font_);
}

}  // namespace qm
