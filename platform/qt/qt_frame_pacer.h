#pragma once

#include <QRegion>
#include <QTimer>
#include <chrono>
#include <optional>

class QWidget;

namespace qm {

class QtProgressBar;

// Shows the window's changes at most once per display frame (60 Hz): captions and the bar
// change on every 10 ms tick, but a screen shows no more. Changes are gathered until the event
// loop is about to wait, which is the end of a tick's work, and are then painted at once and
// sent to the server together, once a frame has passed since the last time. Painting there,
// not through a posted update, costs no further pass of the loop and no wake-up of its own. A
// timer two frames after the last hand-over covers a loop that nothing wakes.
class QtFramePacer {
  public:
    explicit QtFramePacer(QWidget& window);

    void attachBar(QtProgressBar& bar) { bar_ = &bar; }
    void invalidate(const QRect& area);
    void setBarValue(int value);

    static constexpr std::chrono::nanoseconds kFrame{16'666'667};
    static constexpr std::chrono::nanoseconds kLatest = 2 * kFrame;

  private:
    void request();
    void handOverIfDue();
    bool due() const;
    bool pending() const;
    void handOver();

    QWidget& window_;
    QtProgressBar* bar_ = nullptr;
    QRegion dirty_;
    std::optional<int> barValue_;
    QTimer latest_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace qm
