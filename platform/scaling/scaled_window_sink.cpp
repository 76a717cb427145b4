#include "platform/scaling/scaled_window_sink.h"

#include <variant>

#include "platform/port/client_point.h"
#include "platform/scaling/scaled_canvas.h"

namespace qm {

// The framework draws every design pixel that touches the device's dirty rectangle.
void ScaledWindowSink::paint(Canvas& canvas, const Rect& dirty) {
    if (scale_.identity()) {
        design_->paint(canvas, dirty);
        return;
    }
    ScaledCanvas scaled(canvas, scale_, pictures_);
    design_->paint(scaled, scale_.covering(dirty));
}

// Every point an event carries goes to design pixels. A change of scale resizes the window for
// the new scale first, and its position is in the new scale's pixels.
void ScaledWindowSink::notify(const WindowEvent& event) {
    WindowEvent design = event;
    std::visit(Overloaded{
                   [&](MouseDown& e) { e.client = scale_.toDesign(e.client); },
                   [&](MouseUp& e) { e.client = scale_.toDesign(e.client); },
                   [&](MouseMove& e) { e.client = scale_.toDesign(e.client); },
                   [&](ProgressBarMouseMove& e) { e.barLocal = scale_.toDesign(e.barLocal); },
                   [&](ContextMenu& e) {
                       if (e.screen) e.screen = scale_.toDesign(*e.screen);
                   },
                   [&](WindowMoved& e) { e.topLeft = scale_.toDesign(e.topLeft); },
                   [&](DisplayScaleChanged& e) {
                       rescale_(e.scale);
                       e.topLeft = e.scale.toDesign(e.topLeft);
                   },
                   [](auto&) {},
               },
               design);
    design_->notify(design);
}

bool ScaledWindowSink::keyDown(int virtualKey, ShiftState shift) {
    return design_->keyDown(virtualKey, shift);
}

std::string ScaledWindowSink::hintAt(Point client) {
    return design_->hintAt(scale_.toDesign(client));
}

// Handed back unchanged unless the framework moved it: a design point need not map back to the
// same device pixel.
Point ScaledWindowSink::moveProposed(Point topLeft) {
    const Point proposed = scale_.toDesign(topLeft);
    const Point at = design_->moveProposed(proposed);
    return at == proposed ? topLeft : scale_.toDevice(at);
}

std::vector<AccessibleChild> ScaledWindowSink::accessibleChildren() {
    std::vector<AccessibleChild> children = design_->accessibleChildren();
    for (AccessibleChild& child : children) child.bounds = scale_.toDevice(child.bounds);
    return children;
}

}  // namespace qm
