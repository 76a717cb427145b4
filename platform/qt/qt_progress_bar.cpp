#include "platform/qt/qt_progress_bar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_tooltips.h"

namespace qm {

QtProgressBar::QtProgressBar(WindowSink& sink, QWidget& window, const Rect& bounds)
    : QProgressBar(&window), sink_(sink) {
    setGeometry(toQRect(bounds));
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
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

void QtProgressBar::paintEvent(QPaintEvent*) {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.minimum = 0;
    option.maximum = width();
    option.progress = filled_;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), pictures_.picture(option, *this, devicePixelRatioF()));
}

bool QtProgressBar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QProgressBar::event(event);
    auto& help = static_cast<QHelpEvent&>(*event);
    showHint(sink_, *this, help, toPoint(mapToParent(help.pos())));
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
        sink_.contextMenu(pixelAt(event->globalPosition()));
}

void QtProgressBar::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    sink_.progressBarMouseMove(shiftStateOf(event->modifiers(), event->buttons()),
                               pixelAt(event->position()));
}

}  // namespace qm
