#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/port/geometry.h"
#include "platform/port/monitor_pick.h"
#include "platform/qt/qt_x11_screen_size.h"

class QScreen;

namespace qm {

// A monitor Qt measured on an X screen of `madeFor`, on that screen resized to `now`: an edge
// that lay on the screen's right or bottom edge moves with it, and what lies beyond is cut off.
Monitor followScreenSize(const Monitor& monitor, Size madeFor, Size now);

// The monitors as the backend reports them: Qt's screens, unless the X screen has changed size
// since Qt last changed them. Qt 6.4 misses that change, so they then follow the screen's size.
class QtScreenGeometry {
  public:
    QtScreenGeometry();

    // The primary monitor's bounds, where they lie on the desktop.
    Rect primary();
    std::vector<Rect> bounds();
    // The work area of the monitor the window overlaps most, or of the nearest one.
    Rect workAreaFor(const Rect& window);

  private:
    struct Screens {
        std::vector<Monitor> monitors;
        std::size_t primary = 0;  // an index into `monitors`, unless that is empty
    };
    Screens current();

    Screens seen_;                 // Qt's screens when last seen changed
    std::optional<Size> madeFor_;  // the X screen's size then
};

// Calls back once the screens have changed: one came or went, the primary one changed, one
// changed its geometry or the X screen changed size. Qt announces a change in several signals,
// and some before its list of screens is up to date, so the call comes from the event loop,
// once for a burst of them.
class QtScreenWatch final : public QObject {
  public:
    explicit QtScreenWatch(std::function<void()> changed);

  private:
    void watch(QScreen* screen);
    std::function<void()> changed_;
    QTimer pending_;
    QtX11ScreenResizeWatch resized_;
};

}  // namespace qm
