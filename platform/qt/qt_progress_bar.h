#pragma once

#include <QProgressBar>

#include "platform/backend.h"

namespace qm {

// The bar child window. It keeps its presses to itself, as a child window does, reports its
// moves in its own coordinates and passes context-menu and tooltip requests on to the window.
class QtProgressBar final : public QProgressBar {
  public:
    QtProgressBar(WindowSink& sink, QWidget& window, const Rect& bounds);

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    WindowSink& sink_;
};

}  // namespace qm
