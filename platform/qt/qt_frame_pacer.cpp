#include "platform/qt/qt_frame_pacer.h"

#include <QAbstractEventDispatcher>
#include <QWidget>

#include "platform/qt/qt_progress_bar.h"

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

void QtFramePacer::request() {
    if (due()) {
        handOver();
        return;
    }
    if (latest_.isActive()) return;
    const auto wait = last_ + kLatest - std::chrono::steady_clock::now();
    latest_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void QtFramePacer::handOverIfDue() {
    if (latest_.isActive() && due()) handOver();
}

bool QtFramePacer::due() const {
    return std::chrono::steady_clock::now() - last_ >= kFrame;
}

void QtFramePacer::handOver() {
    latest_.stop();
    last_ = std::chrono::steady_clock::now();
    if (!dirty_.isEmpty()) window_.update(dirty_);
    dirty_ = QRegion();
    if (barValue_ && bar_) bar_->showFilled(*barValue_);
    barValue_.reset();
}

}  // namespace qm
