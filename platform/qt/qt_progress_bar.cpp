#include "platform/qt/qt_progress_bar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <cmath>
#include <utility>

#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_tooltips.h"

namespace qm {

QtProgressBar::QtProgressBar(WindowSink& sink, QtHints& hints, QWidget& window, const Rect& bounds)
    : QProgressBar(&window), sink_(sink), hints_(hints) {
    setGeometry(toQRect(bounds));
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
}

void QtProgressBar::setBarRange(int min, int max) {
    rangeMin_ = min;
    rangeMax_ = max;
}

// The position is passed on every tick; one that fills what the bar shows asks for no frame.
bool QtProgressBar::setBarPosition(int position) {
    const int pixels = pixelsFor(position);
    if (!pendingFill_ && pixels == filled_) return false;
    pendingFill_ = pixels;
    return true;
}

int QtProgressBar::pixelsFor(int position) const {
    const long long span = static_cast<long long>(rangeMax_) - rangeMin_;
    const long long offset = static_cast<long long>(position) - rangeMin_;
    return span > 0 ? static_cast<int>(offset * width() / span) : 0;
}

QRect QtProgressBar::applyPending() {
    if (!pendingFill_) return {};
    const int pixels = *std::exchange(pendingFill_, std::nullopt);
    return showFilled(pixels) ? changedArea() : QRect();
}

// The frame paints the new picture where it differs from the one shown; the whole bar when
// that one is not known.
QRect QtProgressBar::changedArea() {
    const QImage& next = currentPicture();
    const QImage before = std::exchange(shown_, next);
    if (before.isNull() || before.size() != next.size() ||
        before.devicePixelRatio() != next.devicePixelRatio())
        return geometry();
    const PictureColumns columns = changes_.between(before, next);
    if (columns.empty()) return {};
    const qreal ratio = next.devicePixelRatio();
    const int from = static_cast<int>(std::floor(columns.from / ratio));
    const int to = static_cast<int>(std::ceil(columns.to / ratio));
    const QRect bar = geometry();
    return {bar.left() + from, bar.top(), to - from, bar.height()};
}

bool QtProgressBar::showFilled(int pixels) {
    if (pixels == filled_) return false;
    filled_ = pixels;
    return true;
}

// Updates are held so that QProgressBar neither paints at once nor posts an update of its own:
// the value does not change what the bar shows.
void QtProgressBar::showPercent(int percent) {
    if (!updatesEnabled()) {
        setValue(percent);
        return;
    }
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setValue(percent);
    setAttribute(Qt::WA_UpdatesDisabled, false);
}

// A paint of another picture than the one shown leaves the screen's bar unknown, so the next
// frame paints all of it.
const QImage& QtProgressBar::picture() {
    const QImage& image = currentPicture();
    if (image.cacheKey() != shown_.cacheKey()) shown_ = QImage();
    return image;
}

// The key needs only the widget's state and the fill; the full option (its text formatted from
// the value, which costs more than the look-up) only for a picture not kept.
const QImage& QtProgressBar::currentPicture() {
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = width();
    option.progress = filled_;
    const QtBarPictures::Key key = QtBarPictures::keyOf(option, *this, devicePixelRatioF());
    if (const QImage* image = pictures_.kept(key)) return *image;
    initStyleOption(&option);
    option.minimum = 0;
    option.maximum = width();
    option.progress = filled_;
    return pictures_.draw(key, option, *this);
}

void QtProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture());
}

bool QtProgressBar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QProgressBar::event(event);
    auto& help = static_cast<QHelpEvent&>(*event);
    hints_.answer(*this, help, toPoint(mapToParent(help.pos())));
    return true;
}

void QtProgressBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void QtProgressBar::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void QtProgressBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool over = rect().contains(toQPoint(pixelAt(event->position())));
    if (event->button() == Qt::RightButton && over)
        sink_.notify(ContextMenu{pixelAt(event->globalPosition())});
}

void QtProgressBar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    sink_.notify(ProgressBarMouseMove{shiftStateOf(event->modifiers(), event->buttons()),
                                      pixelAt(event->position())});
}

}  // namespace qm
