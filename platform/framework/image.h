#pragma once

#include "platform/port/bitmap.h"
#include "platform/framework/control.h"

namespace qm {

// A picture drawn at the control's top-left at its own size, clipped to the control. Where the
// picture does not cover the control, what lies beneath shows and is hit.
class TImage : public TControl {
  public:
    const Bitmap* Picture() const { return picture_; }
    void setPicture(const Bitmap* picture) { picture_ = picture; }

    std::optional<Rgb> pixelAt(const ClientPoint& client, ScaledPictures& shown) const override;
    void paint(Canvas& canvas, const Rect& dirty) const override;

  private:
    Rect pictureRect() const;
    const Bitmap* picture_ = nullptr;
};

}  // namespace qm
