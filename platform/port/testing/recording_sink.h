#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/port/backend.h"

namespace qm {

// The window as a backend's tests see it: records what the backend reports, one line per event
// or call ("down L 8 12,8", "menu keyboard", "moved 300,400", ...), and paints a keyed frame
// round a panel with a picture on it.
class RecordingSink : public WindowSink {
  public:
    static constexpr Rect kPanel{5, 5, 30, 20};
    static constexpr Point kPictureAt{10, 10};

    RecordingSink();

    std::vector<std::string> calls;
    // What hintAt answers.
    std::string hint;
    Rect pictureClip{0, 0, 100, 100};
    Bitmap picture;
    // keyDown consumes this key.
    int consumedKey = 0;

    // The lines that start with this word ("key", "moved", ...), in order.
    std::vector<std::string> only(std::string_view word) const;

    void notify(const WindowEvent& event) override;
    void paint(Canvas& canvas, const Rect& dirty) override;
    bool keyDown(int virtualKey, ShiftState shift) override;
    std::string hintAt(Point client) override;
    // Lets the move go ahead as proposed.
    Point moveProposed(Point topLeft) override;
    std::vector<AccessibleChild> accessibleChildren() override { return {}; }
};

// The line an event is recorded as.
std::string describe(const WindowEvent& event);

}  // namespace qm
