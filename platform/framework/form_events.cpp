/*
 * Sorts each window event by its kind and hands its fields to the form's handler for that kind.
 */
#include <variant>

#include "platform/framework/form.h"

namespace qm {

void TForm::notify(const WindowEvent& event) {
    // No lambda here catches everything, so a kind added to WindowEvent needs one of its own
    // before this compiles. Their order is free: the source number in an error report comes from
    // the event's place in the variant.
    std::visit(
        Overloaded{
            [&](const MouseDown& e) { mouseDown(e.button, e.shift, e.client); },
            [&](const MouseUp& e) { mouseUp(e.button, e.shift, e.client); },
            [&](const MouseMove& e) { mouseMove(e.shift, e.client); },
            [&](const ProgressBarMouseMove& e) { progressBarMouseMove(e.shift, e.barLocal); },
            [&](const ContextMenu& e) { contextMenu(e.screen); },
            [&](const CaptureCancelled&) { captureCancelled(); },
            [&](const CloseRequested&) { closeRequested(); },
            [&](const SettingsChanged&) { settingsChanged(); },
            [&](const WindowMoved& e) { windowMoved(e.topLeft, e.settled); },
            [&](const ScreensChanged&) { screensChanged(); },
            [&](const DisplayScaleChanged& e) { displayScaleChanged(e.scale, e.topLeft); },
        },
        event);
}

}  // namespace qm
