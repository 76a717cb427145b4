#pragma once

#include "platform/port/backend.h"

namespace qm {

class TApplication;
class TForm;

// The one door from a backend into a form: every call runs under the application's error guard,
// so an error raised in a handler, in painting or in a hint is reported and never crosses back
// into the platform's event dispatch. Each entry point is a source of its own for the report.
class GuardedWindowSink final : public WindowSink {
  public:
    GuardedWindowSink(TApplication& application, TForm& form)
        : application_(application), form_(form) {}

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
    std::vector<AccessibleChild> accessibleChildren() override;
    void displayScaleChanged(DisplayScale scale, Point topLeft) override;

  private:
    enum class Entry {
        Paint = 1,
        MouseDown,
        MouseUp,
        MouseMove,
        ProgressBarMouseMove,
        KeyDown,
        ContextMenu,
        CaptureCancelled,
        CloseRequested,
        SettingsChanged,
        HintAt,
        MoveProposed,
        WindowMoved,
        ScreensChanged,
        AccessibleChildren,
        DisplayScaleChanged,
    };
    template <class F>
    void call(Entry entry, F&& handler);

    TApplication& application_;
    TForm& form_;
};

}  // namespace qm
