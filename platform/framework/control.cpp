/*
 * Gives controls defaults that draw nothing, and passes invalidation to the parent form, dropping
 * it without one.
 */
#include "platform/framework/control.h"

#include "platform/framework/form.h"

namespace qm {

std::optional<Rgb> TControl::pixelAt(const ClientPoint&, ScaledPictures&) const {
    return std::nullopt;
}

void TControl::paint(Canvas&, const Rect&) const {}

void TControl::invalidate(const Rect& area) const {
    if (parent_) parent_->invalidate(area);
}

}  // namespace qm
