#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "platform/backend.h"
#include "platform/qt/qt_bitmaps.h"
#include "platform/qt/qt_fonts.h"

namespace qm {

class QtProgressBar;

// The program's top-level window: frameless, fixed in size, its colour-keyed pixels cut out of
// its shape. It turns Qt's events into calls of the sink and nothing more.
class QtWindow final : public QWidget {
  public:
    QtWindow(WindowSink& sink, QtFonts& fonts, QtBitmaps& bitmaps, const Rect& bounds,
             const QString& caption);

    // Cuts the key colour out as the content shows it now, then shows the window.
    void showShaped();
    void setLayered(Rgb key, std::uint8_t alpha);
    void setCapture(bool hold);
    void setHelpCursorArea(const Rect& client);
    void createProgressBar(const Rect& bounds);
    QtProgressBar& progressBar();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void press(QMouseEvent& event, ShiftState extra);
    void applyShape();
    void followDevicePixelRatio();
    QImage renderContent(qreal devicePixelRatio);
    bool overVisiblePart(Point client) const;
    void cancelCapture();
    void updateCursor(Point client);

    WindowSink& sink_;
    QtFonts& fonts_;
    QtBitmaps& bitmaps_;
    QtProgressBar* bar_ = nullptr;
    std::optional<Rgb> key_;
    bool shaped_ = false;
    // The device-pixel ratio the shape was cut for.
    qreal shapeRatio_ = 1.0;
    bool captured_ = false;
    Rect helpArea_;
    bool helpCursor_ = false;
};

}  // namespace qm
