#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>
#include <span>
#include <utility>

#include "platform/port/backend.h"
#include "platform/qt/qt_bitmaps.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_frame_pacer.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/qt_span_renderer.h"
#include "platform/qt/qt_tooltips.h"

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
    // The window's own move: not reported back as a move by someone else.
    void moveTo(Point topLeft);
    void setCapture(bool hold);
    // The window manager moves the window under the left button from the press at `pressClient`.
    bool startSystemMove(Point pressClient);
    void setHelpCursorArea(const Rect& client);
    void createProgressBar(const Rect& bounds);
    QtProgressBar& progressBar();
    WindowSink& sink() const { return sink_; }
    // Whether the menu asked for now was asked for from the keyboard.
    bool menuFromKeyboard() const { return menuFromKeyboard_; }
    // Changes to show: handed to Qt at most once per display frame.
    void invalidate(const QRect& area) { pacer_.invalidate(area); }
    void setBarPosition(int position);
    // The loop is about to wait: the changes of its pass are painted, once a frame has passed.
    void paintPending() { pacer_.handOverIfDue(); }
    void wokenBy(QtFramePacer::Heartbeat heartbeat) { pacer_.wokenBy(std::move(heartbeat)); }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void press(QMouseEvent& event, ShiftState extra);
    void applyShape();
    void followDevicePixelRatio();
    QImage renderContent(qreal devicePixelRatio);
    // The content inside `area` as the window and the bar paint it.
    void paintPanel(QPainter& painter, std::span<const QRect> areas);
    // An event's position, with the device pixel it lies on at the window's pixel ratio.
    ClientPoint clientPointAt(const QPointF& position) const;
    bool overVisiblePart(const ClientPoint& client) const;
    void cancelCapture();
    void updateCursor(Point client);
    void reportMove(Point at);
    void settleMove();

    WindowSink& sink_;
    QtFonts& fonts_;
    QtBitmaps& bitmaps_;
    QtProgressBar* bar_ = nullptr;
    QtHints hints_{sink_};
    QtFramePacer pacer_{*this, &std::chrono::steady_clock::now};
    QtSpanRenderer spans_{*this, [this](QPainter& painter, std::span<const QRect> areas) {
                              paintPanel(painter, areas);
                          }};
    std::optional<Rgb> key_;
    bool shaped_ = false;
    // The device-pixel ratio the shape was cut for, and the shape in device pixels at a ratio
    // other than 1.
    qreal shapeRatio_ = 1.0;
    QRegion deviceShape_;
    bool captured_ = false;
    bool menuFromKeyboard_ = false;
    Rect helpArea_;
    bool helpCursor_ = false;
    bool movingItself_ = false;
    // The position the framework last heard of, from its own move or from a report.
    Point known_;
    // Polls, while a move by the window manager goes on, for its end.
    QTimer settle_;
    // The window manager moves the window for a left-button drag handed to it, until the
    // release; the last time it reported a position.
    bool systemMove_ = false;
    std::chrono::steady_clock::time_point lastReport_;
    QtScreenWatch screens_;
};

}  // namespace qm
