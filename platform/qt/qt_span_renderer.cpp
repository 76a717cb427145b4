/*
 * Draws changed areas into a panel image that lasts between frames and sends those pixels straight
 * to the X window. Each frame first checks that the window, ratio, panel and connection allow
 * this; if not, it answers false and the caller has to repaint. Two flags carry the state: whether
 * the panel holds the full content, and whether Qt's backing store lags behind the screen.
 */
#include "platform/qt/qt_span_renderer.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <span>

namespace qm {

bool QtSpanRenderer::present(const std::vector<QRect>& dirty) {
    if (!usable()) {
        // The panel misses whatever is shown by other means, so the next frame sent from here
        // draws all of it.
        drawn_ = false;
        return false;
    }
    const QRect whole = window_.rect();
    const auto shown = drawn_ ? std::span<const QRect>(dirty) : std::span<const QRect>(&whole, 1);
    if (!painter_) painter_.emplace(&panel_);
    paint_(*painter_, shown);
    drawn_ = true;
    for (const QRect& area : shown) put_.put(panel_, toDevice(area));
    put_.flush();
    storeBehind_ = true;
    return true;
}

// Before the store is flushed for an expose, it is painted where it is behind.
void QtSpanRenderer::exposing() {
    if (!storeBehind_) return;
    storeBehind_ = false;
    window_.update();
}

bool QtSpanRenderer::usable() {
    const QWindow* handle = window_.windowHandle();
    if (!handle || !window_.isVisible() || !handle->isExposed()) return false;
    const qreal ratio = window_.devicePixelRatioF();
    // Only a whole ratio maps logical rectangles onto whole device pixels: at 2, (3, 1, 10, 4)
    // becomes (6, 2, 20, 8).
    if (ratio != std::round(ratio) || !panelFits(ratio)) return false;
    const auto window = static_cast<std::uint32_t>(window_.winId());
    if (put_.isOpenFor(window)) return true;
    if (window == refused_) return false;
    if (put_.open(window, panel_.size())) return true;
    refused_ = window;
    return false;
}

// The panel in device pixels at the window's ratio, made anew when that changes.
bool QtSpanRenderer::panelFits(qreal ratio) {
    const QSize device(window_.width() * static_cast<int>(ratio),
                       window_.height() * static_cast<int>(ratio));
    if (panel_.size() == device && panel_.devicePixelRatio() == ratio) return true;
    // The painter is active on the old image, so it has to end before that image is replaced.
    painter_.reset();
    panel_ = QImage(device, QImage::Format_RGB32);
    if (panel_.isNull()) return false;
    panel_.setDevicePixelRatio(ratio);
    // The new image has undefined pixels until a full draw.
    drawn_ = false;
    return true;
}

QRect QtSpanRenderer::toDevice(const QRect& logical) const {
    const int ratio = static_cast<int>(panel_.devicePixelRatio());
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
            logical.height() * ratio};
}

}  // namespace qm
