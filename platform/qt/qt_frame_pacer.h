#pragma once

#include <QRect>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "platform/qt/qt_dirty_areas.h"

class QWidget;

namespace qm {

// Something that holds a change of its own until the window's next frame shows it.
class QtPendingChange {
  public:
    virtual bool hasPending() const = 0;
    // Takes the change held on; returns the window area to paint again, empty when it shows
    // nothing new.
    virtual QRect applyPending() = 0;

  protected:
    ~QtPendingChange() = default;
};

// Shows a frame's changes some other way than a repaint of the window.
class QtFramePresenter {
  public:
    // Shows the window's `dirty` areas, which do not overlap, as they are now; false when it
    // cannot, and the window is repainted instead.
    virtual bool present(const std::vector<QRect>& dirty) = 0;

  protected:
    ~QtFramePresenter() = default;
};

// Shows the window's changes at most once per display frame (60 Hz): captions and the bar
// change on every 10 ms tick, but a screen shows no more. Changes are gathered until the event
// loop is about to wait, which is the end of a tick's work, and are then painted at once, once
// a frame has passed since the last time. Painting there, not through a posted update, costs no
// further pass of the loop and no wake-up of its own. A timer two frames after the last
// hand-over covers a loop that nothing wakes; while a timer of the program's ticks at least that
// often, that tick wakes the loop anyway, and the pacer's timer is left alone.
class QtFramePacer {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // True while some timer is sure to wake a waiting loop within the given time.
    using Heartbeat = std::function<bool(std::chrono::nanoseconds)>;

    QtFramePacer(QWidget& window, Clock clock);

    void attach(QtPendingChange& source) { source_ = &source; }
    void presentWith(QtFramePresenter& presenter) { presenter_ = &presenter; }
    void wokenBy(Heartbeat heartbeat) { heartbeat_ = std::move(heartbeat); }
    void invalidate(const QRect& area);
    // The attached source holds a change now.
    void changed();
    // The loop is about to wait: paints what is pending once a frame has passed.
    void handOverIfDue();

    static constexpr std::chrono::nanoseconds kFrame{16'666'667};
    static constexpr std::chrono::nanoseconds kLatest = 2 * kFrame;

  private:
    void request();
    bool wokenAnyway() const;
    bool due() const;
    bool pending() const;
    void handOver();

    QWidget& window_;
    Clock clock_;
    QtPendingChange* source_ = nullptr;
    QtFramePresenter* presenter_ = nullptr;
    Heartbeat heartbeat_;
    QtDirtyAreas dirty_;
    // The areas being shown, apart from those that come in meanwhile.
    QtDirtyAreas showing_;
    QTimer latest_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace qm
