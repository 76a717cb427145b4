#include "platform/qt/qt_frame_pacer.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace qm {

QtFramePacer::QtFramePacer(QWidget& window, Clock clock)
    : window_(window), clock_(std::move(clock)) {
    latest_.setSingleShot(true);
    latest_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&latest_, &QTimer::timeout, &window, [this] { handOver(); });
}

void QtFramePacer::invalidate(const QRect& area) {
    dirty_.add(area);
    request();
}

void QtFramePacer::changed() {
    request();
}

// At least a frame ahead, so that a loop which does wait hands over before the timer fires.
void QtFramePacer::request() {
    if (latest_.isActive() || wokenAnyway()) return;
    const auto wait = std::max(last_ + kLatest - clock_(), kFrame);
    latest_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

// Otherwise every frame would start and stop the timer, each a registration in Qt's timer list.
bool QtFramePacer::wokenAnyway() const {
    return heartbeat_ && heartbeat_(kLatest);
}

// A heartbeat that stopped since the change came in leaves the wake-up to the timer.
void QtFramePacer::handOverIfDue() {
    if (!pending()) return;
    if (due())
        handOver();
    else
        request();
}

bool QtFramePacer::due() const {
    return clock_() - last_ >= kFrame;
}

bool QtFramePacer::pending() const {
    return !dirty_.empty() || (source_ && source_->hasPending());
}

void QtFramePacer::handOver() {
    latest_.stop();
    last_ = clock_();
    if (source_) dirty_.add(source_->applyPending());
    if (dirty_.empty()) return;
    std::swap(showing_, dirty_);
    if (!presenter_ || !presenter_->present(showing_.areas())) window_.repaint(showing_.region());
    showing_.clear();
}

}  // namespace qm
