#include "platform/qt/qt_frame_pacer.h"

#include <QAbstractEventDispatcher>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_x11_display.h"

namespace qm {

QtFramePacer::QtFramePacer(QWidget& window) : window_(window) {
    latest_.setSingleShot(true);
    latest_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&latest_, &QTimer::timeout, &window, [this] { handOver(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &window,
                         [this] { handOverIfDue(); });
}

void QtFramePacer::invalidate(const QRect& area) {
    dirty_ += area;
    request();
}

// The position is passed on every tick; one the bar already shows asks for no frame.
void QtFramePacer::setBarValue(int value) {
    if (!barValue_ && bar_ && bar_->filled() == value) return;
    barValue_ = value;
    request();
}

// At least a frame ahead, so that a loop which does wait hands over before the timer fires.
void QtFramePacer::request() {
    if (latest_.isActive()) return;
    const auto now = std::chrono::steady_clock::now();
    const auto wait = std::max(last_ + kLatest - now, kFrame);
    latest_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void QtFramePacer::handOverIfDue() {
    if (pending() && due()) handOver();
}

bool QtFramePacer::due() const {
    return std::chrono::steady_clock::now() - last_ >= kFrame;
}

bool QtFramePacer::pending() const {
    return !dirty_.isEmpty() || barValue_.has_value();
}

void QtFramePacer::handOver() {
    latest_.stop();
    last_ = std::chrono::steady_clock::now();
    if (barValue_ && bar_ && bar_->showFilled(*barValue_)) dirty_ += bar_->geometry();
    barValue_.reset();
    if (dirty_.isEmpty()) return;
    window_.repaint(std::exchange(dirty_, QRegion()));
    flushX11Requests();
}

}  // namespace qm
