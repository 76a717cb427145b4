#pragma once

#include "platform/port/backend.h"
#include "platform/port/display_scale.h"
#include "platform/scaling/scaled_pictures.h"

namespace qm {

// Takes the framework's drawing in design pixels and draws it for the device: positions and
// font sizes scaled, each picture drawn afresh for the scale instead of enlarged.
class ScaledCanvas final : public Canvas {
  public:
    ScaledCanvas(Canvas& device, DisplayScale scale, ScaledPictures& pictures)
        : device_(device), scale_(scale), pictures_(pictures) {}

    void fillRect(const Rect& area, Rgb color) override;
    void drawBitmap(const Bitmap& picture, Point at, const Rect& clip) override;
    void drawText(Point at, std::string_view utf8, const FontRequest& font) override;

  private:
    Canvas& device_;
    DisplayScale scale_;
    ScaledPictures& pictures_;
};

}  // namespace qm
