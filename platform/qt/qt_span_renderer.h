#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/qt/qt_frame_pacer.h"
#include "platform/qt/qt_x11_put_image.h"

class QWidget;

namespace qm {

// Shows a frame's changes without Qt's repaint: the window's content is kept as an image of
// its own, drawn in full once (and again at another device-pixel ratio); a frame draws only its
// changed rectangles into it, the same way a repaint would, and sends just those pixels to the
// X window. Qt's backing store is then behind the screen, so it is brought up to date before Qt
// shows it again (`exposing`). Where spans cannot be sent (another platform, a window not on
// screen, a fractional ratio, pixels of another layout) the window is repainted as usual.
class QtSpanRenderer final : public QtFramePresenter {
  public:
    // Draws the window's content inside each of `areas` (logical pixels) as its paint does,
    // children included.
    using Paint = std::function<void(QPainter& painter, std::span<const QRect> areas)>;

    QtSpanRenderer(QWidget& window, Paint paint) : window_(window), paint_(std::move(paint)) {}

    bool present(const std::vector<QRect>& dirty) override;
    // Qt is about to show its backing store: the parts spans went past are repainted first.
    void exposing();

  private:
    bool usable();
    bool panelFits(qreal ratio);
    QRect toDevice(const QRect& logical) const;

    QWidget& window_;
    Paint paint_;
    QImage panel_;
    // Painting on the panel from its first frame to its last: beginning and ending a painter
    // costs more than drawing a frame's few changed columns.
    std::optional<QPainter> painter_;
    bool drawn_ = false;
    bool storeBehind_ = false;
    QtX11ImagePut put_;
    // The window whose pixels spans cannot take, so that it is not asked again on every frame.
    std::uint32_t refused_ = 0;
};

}  // namespace qm
