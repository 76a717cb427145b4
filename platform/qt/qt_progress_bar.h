#pragma once

#include <QProgressBar>
#include <optional>

#include "platform/port/backend.h"
#include "platform/qt/qt_bar_pictures.h"
#include "platform/qt/qt_frame_pacer.h"
#include "platform/qt/qt_picture_changes.h"

namespace qm {

class QtHints;

// The bar child window. It keeps its presses to itself, as a child window does, reports its
// moves in its own coordinates and passes context-menu and tooltip requests on to the window.
// It shows the range and position it is given as a fill in pixels of its width. A new fill is
// held until the window's next frame takes it (it is a pending change of the frame pacer):
// QProgressBar's own value repaints only once it has moved by a chunk's width (9 pixels in
// most styles), and a new position that fills as many pixels costs nothing. A frame paints
// only the columns in which the new picture differs from the one on screen. Its value is the
// share in percent, for screen readers only.
class QtProgressBar final : public QProgressBar, public QtPendingChange {
  public:
    QtProgressBar(WindowSink& sink, QtHints& hints, QWidget& window, const Rect& bounds);

    void setBarRange(int min, int max);
    // Whether the bar now holds a change for the next frame.
    bool setBarPosition(int position);

    int filled() const { return filled_; }
    // Whether the fill changed, so that the bar needs a repaint.
    bool showFilled(int pixels);
    // The value screen readers hear, in percent; Qt announces it.
    void showPercent(int percent);

    // The bar as it paints itself now, at the window's device-pixel ratio, for a paint.
    const QImage& picture();

    bool hasPending() const override { return pendingFill_.has_value(); }
    QRect applyPending() override;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int pixelsFor(int position) const;
    const QImage& currentPicture();
    QRect changedArea();

    WindowSink& sink_;
    QtHints& hints_;
    int rangeMin_ = 0;
    int rangeMax_ = 100;
    int filled_ = 0;
    std::optional<int> pendingFill_;
    QtBarPictures pictures_;
    // The picture the last frame showed, while every paint since drew it; none when unknown.
    QImage shown_;
    QtPictureChanges changes_;
};

}  // namespace qm
