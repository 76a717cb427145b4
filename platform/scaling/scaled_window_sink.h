#pragma once

#include <functional>

#include "platform/port/backend.h"
#include "platform/port/display_scale.h"
#include "platform/scaling/scaled_pictures.h"

namespace qm {

// The lower half of the scaling seam: what a backend below it reports in device pixels of the
// seam's scale reaches the framework's window in design pixels, and the framework paints for
// the device through a ScaledCanvas.
class ScaledWindowSink final : public WindowSink {
  public:
    // `scale` is the seam's own. On a change of scale `rescale` sets it and sizes the window for
    // it, before the framework hears of the change.
    ScaledWindowSink(const DisplayScale& scale, std::function<void(DisplayScale)> rescale)
        : scale_(scale), rescale_(std::move(rescale)) {}

    void wrap(WindowSink& design) { design_ = &design; }

    void notify(const WindowEvent& event) override;
    void paint(Canvas& canvas, const Rect& dirty) override;
    bool keyDown(int virtualKey, ShiftState shift) override;
    std::string hintAt(Point client) override;
    Point moveProposed(Point topLeft) override;
    std::vector<AccessibleChild> accessibleChildren() override;

  private:
    const DisplayScale& scale_;
    std::function<void(DisplayScale)> rescale_;
    WindowSink* design_ = nullptr;
    ScaledPictures pictures_;
};

}  // namespace qm
