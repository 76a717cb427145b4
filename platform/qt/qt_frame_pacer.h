#pragma once

#include <QRegion>
#include <QTimer>
#include <chrono>
#include <optional>

class QProgressBar;
class QWidget;

namespace qm {

// Hands the window's changes to Qt at most once per display frame (60 Hz): captions and the
// bar change on every 10 ms tick, but a screen shows no more. A change made a frame or more
// after the last hand-over goes at once; one made sooner waits until that frame has passed, so
// the screen never shows figures older than one frame (and the timer's millisecond).
class QtFramePacer {
  public:
    explicit QtFramePacer(QWidget& window);

    void attachBar(QProgressBar& bar) { bar_ = &bar; }
    void invalidate(const QRect& area);
    void setBarValue(int value);

    static constexpr std::chrono::nanoseconds kFrame{16'666'667};

  private:
    void request();
    void handOver();

    QWidget& window_;
    QProgressBar* bar_ = nullptr;
    QRegion dirty_;
    std::optional<int> barValue_;
    QTimer timer_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace qm
