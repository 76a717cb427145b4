#pragma once

#include <QProgressBar>

#include "platform/backend.h"
#include "platform/qt/qt_bar_pictures.h"

namespace qm {

// The bar child window. It keeps its presses to itself, as a child window does, reports its
// moves in its own coordinates and passes context-menu and tooltip requests on to the window.
// Its fill is set in pixels of its width and shown on the next paint, which its owner asks for:
// QProgressBar's own value repaints only once it has moved by a chunk's width (9 pixels in most
// styles). Its value is the share in percent, for screen readers only.
class QtProgressBar final : public QProgressBar {
  public:
    QtProgressBar(WindowSink& sink, QWidget& window, const Rect& bounds);

    int filled() const { return filled_; }
    // Whether the fill changed, so that the bar needs a repaint.
    bool showFilled(int pixels);
    // The value screen readers hear, in percent; Qt announces it.
    void showPercent(int percent);

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    WindowSink& sink_;
    int filled_ = 0;
    QtBarPictures pictures_;
};

}  // namespace qm
