#pragma once

#include <QRegion>
#include <QTimer>
#include <chrono>
#include <optional>

class QWidget;

namespace qm {

class QtProgressBar;

// Hands the window's changes to Qt at most once per display frame (60 Hz): captions and the
// bar change on every 10 ms tick, but a screen shows no more. A change made a frame or more
// after the last hand-over goes at once. One made sooner goes when the event loop is next about
// to wait once that frame has passed, which is the end of the next tick's work, so painting
// adds no wake-up of its own; a timer two frames after the last hand-over covers a loop that
// nothing wakes.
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
    void handOver();

    QWidget& window_;
    QtProgressBar* bar_ = nullptr;
    QRegion dirty_;
    std::optional<int> barValue_;
    QTimer latest_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace qm
