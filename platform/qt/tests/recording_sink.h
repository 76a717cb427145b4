#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/port/backend.h"

namespace qm {

// Records what the window reports, one line per call, and paints a keyed frame round a panel
// with a picture on it.
class RecordingSink final : public WindowSink {
  public:
    static constexpr Rect kPanel{5, 5, 30, 20};
    static constexpr Point kPictureAt{10, 10};

    RecordingSink();

    std::vector<std::string> calls;
    std::string hint;
    Rect pictureClip{0, 0, 100, 100};
    Bitmap picture;

    void paint(Canvas& canvas, const Rect& dirty) override;
    void mouseDown(MouseButton button, ShiftState shift, ClientPoint client) override;
    void mouseUp(MouseButton button, ShiftState shift, ClientPoint client) override;
    void mouseMove(ShiftState shift, ClientPoint client) override;
    void progressBarMouseMove(ShiftState shift, Point barLocal) override;
    bool keyDown(int virtualKey, ShiftState shift) override;
    void contextMenu(std::optional<Point> screen) override;
    void captureCancelled() override { calls.push_back("cancelled"); }
    void closeRequested() override { calls.push_back("close"); }
    void settingsChanged() override { calls.push_back("settings"); }
    std::string hintAt(Point client) override;
    Point moveProposed(Point topLeft) override { return topLeft; }
    void windowMoved(Point topLeft, bool settled) override;
    void screensChanged() override { calls.push_back("screens"); }
    std::vector<AccessibleChild> accessibleChildren() override { return {}; }
    // Qt scales on its own: its window never reports a change of scale.
    void displayScaleChanged(DisplayScale, Point) override { calls.push_back("scale"); }

    // keyDown consumes this key.
    int consumedKey = 0;
};

}  // namespace qm
