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

    void paint(Canvas& canvas, const Rect& dirty) override;
    void mouseDown(MouseButton button, ShiftState shift, ClientPoint client) override;
    void mouseUp(MouseButton button, ShiftState shift, ClientPoint client) override;
    void mouseMove(ShiftState shift, ClientPoint client) override;
    void progressBarMouseMove(ShiftState shift, Point barLocal) override;
    bool keyDown(int virtualKey, ShiftState shift) override;
    void contextMenu(std::optional<Point> screen) override;
    void captureCancelled() override;
    void closeRequested() override;
    void settingsChanged() override;
    std::string hintAt(Point client) override;
    Point moveProposed(Point topLeft) override;
    void windowMoved(Point topLeft, bool settled) override;
    void screensChanged() override;
    void displayScaleChanged(DisplayScale scale, Point topLeft) override;
    std::vector<AccessibleChild> accessibleChildren() override;

  private:
    // The point in design pixels; its device pixel is kept, at the scale it is shown at.
    ClientPoint toDesign(const ClientPoint& client) const;

    const DisplayScale& scale_;
    std::function<void(DisplayScale)> rescale_;
    WindowSink* design_ = nullptr;
    ScaledPictures pictures_;
};

}  // namespace qm
