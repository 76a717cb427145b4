#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "platform/port/display_scale.h"
#include "platform/port/exception.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_key_region.h"
#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_x11_pointer.h"
#include "platform/qt/qt_x11_shape.h"
#include "platform/qt/qt_x11_system_move.h"

namespace qm {

namespace {

constexpr int kSettlePollMs = 50;
// mutter passes the release of a move it runs for the window on only when the pointer next
// moves over the window: such a move has ended, as far as the window can tell, once no position
// has been reported for this long.
constexpr std::chrono::milliseconds kSystemMoveQuiet{300};

}  // namespace

QtWindow::QtWindow(WindowSink& sink, QtFonts& fonts, QtBitmaps& bitmaps, const Rect& bounds,
                   const QString& caption)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      sink_(sink),
      fonts_(fonts),
      bitmaps_(bitmaps),
      known_{bounds.left, bounds.top},
      screens_([this] { sink_.notify(ScreensChanged{}); }) {
    settle_.setInterval(kSettlePollMs);
    connect(&settle_, &QTimer::timeout, this, &QtWindow::settleMove);
    setWindowTitle(caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Without a frame the window's geometry is its client area, so the X window lands exactly
    // on the requested top-left corner.
    setGeometry(toQRect(bounds));
    setFixedSize(bounds.width, bounds.height);
    setWindowOpacity(0.0);
    pacer_.presentWith(spans_);
}

// Shown as a normal window is: active, so that keys and tooltips reach it at once.
void QtWindow::showShaped() {
    if (!shaped_) applyShape();
    // A screen with another device-pixel ratio needs the pictures and the shape drawn for it.
    winId();
    connect(windowHandle(), &QWindow::screenChanged, this, &QtWindow::followDevicePixelRatio,
            Qt::UniqueConnection);
    windowHandle()->removeEventFilter(this);
    windowHandle()->installEventFilter(this);
    show();
    activateWindow();
}

void QtWindow::setLayered(Rgb key, std::uint8_t alpha) {
    if (key_ != key) {
        key_ = key;
        if (shaped_) applyShape();
    }
    setWindowOpacity(alpha / 255.0);
}

// Qt delivers the move event of the window's own move inside move().
void QtWindow::moveTo(Point topLeft) {
    known_ = topLeft;
    movingItself_ = true;
    move(toQPoint(topLeft));
    movingItself_ = false;
}

void QtWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    const Point at = toPoint(event->pos());
    if (!movingItself_ && at != known_) reportMove(at);
}

// X11 cannot adjust a move before it happens. While a button is held the window manager may be
// moving the window under the pointer: a correction then would fight it, so the position is
// only taken, and the move counts as settled once every button is up (or, for a drag handed to
// the window manager, once it has gone quiet).
void QtWindow::reportMove(Point at) {
    known_ = at;
    lastReport_ = std::chrono::steady_clock::now();
    const bool held = pointerButtonHeld();
    sink_.notify(WindowMoved{at, !held});
    if (held) {
        settle_.start();
    } else {
        settle_.stop();
    }
}

void QtWindow::settleMove() {
    if (pointerButtonHeld()) {
        const auto quiet = std::chrono::steady_clock::now() - lastReport_;
        if (!systemMove_ || quiet < kSystemMoveQuiet) return;
    } else {
        systemMove_ = false;
    }
    settle_.stop();
    known_ = toPoint(pos());
    sink_.notify(WindowMoved{known_, true});
}

void QtWindow::followDevicePixelRatio() {
    if (shaped_ && devicePixelRatioF() != shapeRatio_) applyShape();
    update();
}

// Qt keeps the logical mask, which answers what is hit; the X shape follows the device's pixels,
// so that no key-coloured pixel shows and no panel pixel is cut at a fractional scale.
void QtWindow::applyShape() {
    if (!key_) return;
    // The native window first, so that Qt sends its mask now and not later over the fine one.
    winId();
    setMask(regionWithout(renderContent(1.0), *key_));
    shapeRatio_ = devicePixelRatioF();
    deviceShape_ = QRegion();
    if (shapeRatio_ != 1.0) {
        deviceShape_ = regionWithout(renderContent(shapeRatio_), *key_);
        setDeviceShape(*this, deviceShape_);
    }
    shaped_ = true;
}

QImage QtWindow::renderContent(qreal devicePixelRatio) {
    const Size device = DisplayScale(devicePixelRatio).toDevice(Size{width(), height()});
    QImage content(device.width, device.height, QImage::Format_RGB32);
    content.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&content);
    QtCanvas canvas(painter, fonts_, bitmaps_);
    sink_.paint(canvas, {0, 0, width(), height()});
    return content;
}

void QtWindow::setCapture(bool hold) {
    if (hold == captured_) return;
    captured_ = hold;
    if (hold) {
        grabMouse();
    } else {
        releaseMouse();
    }
}

// Qt's own startSystemMove sends where the pointer is now, not where it was pressed, so the
// window would end off by the pointer's travel before the hand-off.
bool QtWindow::startSystemMove(Point pressClient) {
    if (!x11LeftButtonDown()) return false;
    const Point device = DisplayScale(devicePixelRatioF()).toDevice(pressClient);
    setCapture(false);
    systemMove_ = true;
    x11StartSystemMove(static_cast<std::uint32_t>(winId()), device);
    return true;
}

void QtWindow::cancelCapture() {
    captured_ = false;
    releaseMouse();
    sink_.notify(CaptureCancelled{});
}

void QtWindow::setHelpCursorArea(const Rect& client) {
    helpArea_ = client;
}

void QtWindow::updateCursor(Point client) {
    const bool help = helpArea_.contains(client);
    if (help == helpCursor_) return;
    helpCursor_ = help;
    setCursor(help ? Qt::WhatsThisCursor : Qt::ArrowCursor);
}

void QtWindow::createProgressBar(const Rect& bounds) {
    bar_ = new QtProgressBar(sink_, hints_, *this, bounds);
    pacer_.attach(*bar_);
}

void QtWindow::setBarPosition(int position) {
    if (progressBar().setBarPosition(position)) pacer_.changed();
}

QtProgressBar& QtWindow::progressBar() {
    if (!bar_) throw Exception("The progress bar does not exist yet");
    return *bar_;
}

// Qt's positions are logical pixels with the device's precision.
ClientPoint QtWindow::clientPointAt(const QPointF& position) const {
    const qreal ratio = devicePixelRatioF();
    // A position from a device pixel's corner multiplies back to it up to rounding.
    const auto device = [ratio](qreal logical) {
        return static_cast<int>(std::floor(logical * ratio + 1e-6));
    };
    return {pixelAt(position), {device(position.x()), device(position.y())}, DisplayScale(ratio)};
}

// Where the shape was cut in device pixels, the device pixel decides, as it does for the X
// server's hit-testing.
bool QtWindow::overVisiblePart(const ClientPoint& client) const {
    if (!rect().contains(toQPoint(client.at))) return false;
    if (!deviceShape_.isEmpty() && client.scale.factor() == shapeRatio_)
        return deviceShape_.contains(toQPoint(client.device));
    return mask().isEmpty() || mask().contains(toQPoint(client.at));
}

bool QtWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            auto& help = static_cast<QHelpEvent&>(*event);
            hints_.answer(*this, help, toPoint(help.pos()));
            return true;
        }
        case QEvent::WindowDeactivate:
        case QEvent::UngrabMouse:
            if (captured_) cancelCapture();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

// Ahead of Qt's own handling, which shows the backing store.
bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) spans_.exposing();
    return QWidget::eventFilter(watched, event);
}

// As a repaint draws it: the window, then the bar over it.
void QtWindow::paintPanel(QPainter& painter, std::span<const QRect> areas) {
    QtCanvas canvas(painter, fonts_, bitmaps_);
    canvas.copyTextCells();
    for (const QRect& area : areas) {
        canvas.clipTo(area);
        sink_.paint(canvas, toRect(area));
        if (bar_ && bar_->isVisible() && bar_->geometry().intersects(area))
            canvas.drawImage(bar_->geometry().topLeft(), bar_->picture());
    }
}

// Each rectangle of the region on its own, so that a label outside every changed rectangle is
// not drawn again. The rectangles do not overlap, so no pixel is blended twice.
void QtWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtCanvas canvas(painter, fonts_, bitmaps_);
    for (const QRect& dirty : event->region()) {
        canvas.clipTo(dirty);
        sink_.paint(canvas, toRect(dirty));
    }
}

void QtWindow::press(QMouseEvent& event, ShiftState extra) {
    const auto button = mouseButtonOf(event.button());
    if (!button) return;
    const ShiftState shift = shiftStateOf(event.modifiers(), event.buttons()) | extra;
    sink_.notify(MouseDown{*button, shift, clientPointAt(event.position())});
}

void QtWindow::mousePressEvent(QMouseEvent* event) {
    press(*event, 0);
}

// Qt reports a double-click as press, release, double-click, release: the double-click event
// stands for the second press.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    press(*event, kDouble);
}

// The menu comes on the right button's release over the visible part, as the mouse-up first.
void QtWindow::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = mouseButtonOf(event->button());
    if (!button) return;
    if (*button == MouseButton::Left) systemMove_ = false;
    const ClientPoint client = clientPointAt(event->position());
    sink_.notify(MouseUp{*button, shiftStateOf(event->modifiers(), event->buttons()), client});
    if (*button == MouseButton::Right && overVisiblePart(client))
        sink_.notify(ContextMenu{pixelAt(event->globalPosition())});
}

void QtWindow::mouseMoveEvent(QMouseEvent* event) {
    ClientPoint client = clientPointAt(event->position());
    client.screen = pixelAt(event->globalPosition());
    updateCursor(client.at);
    sink_.notify(MouseMove{shiftStateOf(event->modifiers(), event->buttons()), client});
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
    const int virtualKey = virtualKeyOf(event->key(), event->modifiers());
    if (virtualKey == 0) return;
    const ShiftState shift = shiftStateOf(event->modifiers(), QGuiApplication::mouseButtons());
    if (sink_.keyDown(virtualKey, shift)) return;
    if (!requestsContextMenu(virtualKey, shift)) return;
    menuFromKeyboard_ = true;
    sink_.notify(ContextMenu{std::nullopt});
    menuFromKeyboard_ = false;
}

// A close request from the desktop: the program decides how to end.
void QtWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    sink_.notify(CloseRequested{});
}

}  // namespace qm
