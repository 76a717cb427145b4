#include "platform/scaling/scaled_window_sink.h"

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

ClientPoint ScaledWindowSink::toDesign(const ClientPoint& client) const {
    return {scale_.toDesign(client.at), client.device,
            DisplayScale(client.scale.factor() * scale_.factor())};
}

void ScaledWindowSink::mouseDown(MouseButton button, ShiftState shift, ClientPoint client) {
    design_->mouseDown(button, shift, toDesign(client));
}

void ScaledWindowSink::mouseUp(MouseButton button, ShiftState shift, ClientPoint client) {
    design_->mouseUp(button, shift, toDesign(client));
}

void ScaledWindowSink::mouseMove(ShiftState shift, ClientPoint client) {
    design_->mouseMove(shift, toDesign(client));
}

void ScaledWindowSink::progressBarMouseMove(ShiftState shift, Point barLocal) {
    design_->progressBarMouseMove(shift, scale_.toDesign(barLocal));
}

bool ScaledWindowSink::keyDown(int virtualKey, ShiftState shift) {
    return design_->keyDown(virtualKey, shift);
}

void ScaledWindowSink::contextMenu(std::optional<Point> screen) {
    design_->contextMenu(screen ? std::optional(scale_.toDesign(*screen)) : std::nullopt);
}

void ScaledWindowSink::captureCancelled() {
    design_->captureCancelled();
}

void ScaledWindowSink::closeRequested() {
    design_->closeRequested();
}

void ScaledWindowSink::settingsChanged() {
    design_->settingsChanged();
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

void ScaledWindowSink::windowMoved(Point topLeft, bool settled) {
    design_->windowMoved(scale_.toDesign(topLeft), settled);
}

void ScaledWindowSink::screensChanged() {
    design_->screensChanged();
}

void ScaledWindowSink::displayScaleChanged(DisplayScale scale, Point topLeft) {
    rescale_(scale);
    design_->displayScaleChanged(scale, scale.toDesign(topLeft));
}

std::vector<AccessibleChild> ScaledWindowSink::accessibleChildren() {
    std::vector<AccessibleChild> children = design_->accessibleChildren();
    for (AccessibleChild& child : children) child.bounds = scale_.toDevice(child.bounds);
    return children;
}

}  // namespace qm
