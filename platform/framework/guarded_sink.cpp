#include "platform/framework/guarded_sink.h"

#include <utility>

#include "platform/framework/application.h"
#include "platform/framework/form.h"

namespace qm {

template <class F>
void GuardedWindowSink::call(Entry entry, F&& handler) {
    application_.guard({&form_, static_cast<int>(entry)}, std::forward<F>(handler));
}

void GuardedWindowSink::paint(Canvas& canvas, const Rect& dirty) {
    call(Entry::Paint, [&] { form_.paint(canvas, dirty); });
}

void GuardedWindowSink::mouseDown(MouseButton button, ShiftState shift, ClientPoint client) {
    call(Entry::MouseDown, [&] { form_.mouseDown(button, shift, client); });
}

void GuardedWindowSink::mouseUp(MouseButton button, ShiftState shift, ClientPoint client) {
    call(Entry::MouseUp, [&] { form_.mouseUp(button, shift, client); });
}

void GuardedWindowSink::mouseMove(ShiftState shift, ClientPoint client) {
    call(Entry::MouseMove, [&] { form_.mouseMove(shift, client); });
}

void GuardedWindowSink::progressBarMouseMove(ShiftState shift, Point barLocal) {
    call(Entry::ProgressBarMouseMove, [&] { form_.progressBarMouseMove(shift, barLocal); });
}

bool GuardedWindowSink::keyDown(int virtualKey, ShiftState shift) {
    bool consumed = false;
    call(Entry::KeyDown, [&] { consumed = form_.keyDown(virtualKey, shift); });
    return consumed;
}

void GuardedWindowSink::contextMenu(std::optional<Point> screen) {
    call(Entry::ContextMenu, [&] { form_.contextMenu(screen); });
}

void GuardedWindowSink::captureCancelled() {
    call(Entry::CaptureCancelled, [&] { form_.captureCancelled(); });
}

void GuardedWindowSink::closeRequested() {
    call(Entry::CloseRequested, [&] { form_.closeRequested(); });
}

void GuardedWindowSink::settingsChanged() {
    call(Entry::SettingsChanged, [&] { form_.settingsChanged(); });
}

std::string GuardedWindowSink::hintAt(Point client) {
    std::string hint;
    call(Entry::HintAt, [&] { hint = form_.hintAt(client); });
    return hint;
}

// Where the form cannot decide, the move goes ahead as proposed.
Point GuardedWindowSink::moveProposed(Point topLeft) {
    Point result = topLeft;
    call(Entry::MoveProposed, [&] { result = form_.moveProposed(topLeft); });
    return result;
}

void GuardedWindowSink::windowMoved(Point topLeft, bool settled) {
    call(Entry::WindowMoved, [&] { form_.windowMoved(topLeft, settled); });
}

void GuardedWindowSink::screensChanged() {
    call(Entry::ScreensChanged, [&] { form_.screensChanged(); });
}

std::vector<AccessibleChild> GuardedWindowSink::accessibleChildren() {
    std::vector<AccessibleChild> children;
    call(Entry::AccessibleChildren, [&] { children = form_.accessibleChildren(); });
    return children;
}

void GuardedWindowSink::displayScaleChanged(DisplayScale scale, Point topLeft) {
    call(Entry::DisplayScaleChanged, [&] { form_.displayScaleChanged(scale, topLeft); });
}

}  // namespace qm
