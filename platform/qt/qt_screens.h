#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/geometry.h"

class QScreen;

namespace qm {

// The primary screen's geometry, where it lies on the desktop.
Rect primaryScreenRect();
std::vector<Rect> screenRects();
// The available geometry of the screen the window overlaps most, or of the nearest one.
Rect screenWorkAreaFor(const Rect& window);

// Calls back once the screens have changed: one came or went, the primary one changed, or one
// changed its geometry. Qt announces a change in several signals, and some before its list of
// screens is up to date, so the call comes from the event loop, once for a burst of them.
class QtScreenWatch final : public QObject {
  public:
    explicit QtScreenWatch(std::function<void()> changed);

  private:
    void watch(QScreen* screen);
    std::function<void()> changed_;
    QTimer pending_;
};

}  // namespace qm
