#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/framework/accessible_notices.h"
#include "platform/framework/component.h"
#include "platform/framework/guarded_sink.h"
#include "platform/framework/placement.h"
#include "platform/port/backend.h"
#include "platform/scaling/scaled_pictures.h"

namespace qm {

class TApplication;
class TControl;
class TLabel;
class TProgressBar;
class TPopupMenu;

// The top-level window: borderless, layered with a colour key and a constant alpha. It draws its
// windowless controls in creation order, routes the mouse to them (last created first), and
// applies the snap rule to every move once its window exists, whoever makes it. Its backend
// reaches it only through sink(), which guards every call.
class TForm : public TComponent {
  public:
    explicit TForm(TApplication& application);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TApplication& application() const { return application_; }
    Backend& backend() const { return backend_; }

    // Component registration, in creation order.
    void addControl(TControl* control);
    void setProgressBar(TProgressBar* bar);
    // What a screen reader finds, in the order exposed: the texts, then the bar.
    void expose(const TControl& control) { accessible_.add(control); }
    // A control's caption or value changed.
    void accessibleChanged(const TControl& control) { accessible_.changed(control); }

    std::string Caption = "";
    Rgb Color = kBtnFace;
    Rgb TransparentColorValue = kFuchsia;
    bool ScreenSnap = false;
    int SnapBuffer = 10;
    TPopupMenu* PopupMenu = nullptr;
    std::span<const std::uint8_t> IconData;
    TNotifyEvent OnCreate;

    int Left() const { return placement_.bounds().left; }
    int Top() const { return placement_.bounds().top; }
    int Width() const { return placement_.bounds().width; }
    int Height() const { return placement_.bounds().height; }
    void setLeft(int left);
    void setTop(int top);
    void setClientSize(Size size);

    std::uint8_t AlphaBlendValue() const { return alpha_; }
    // Re-applies the layered attributes only when the value changes.
    void setAlphaBlendValue(std::uint8_t alpha);

    bool handleAllocated() const { return created_; }
    void createHandle();
    void show();
    void invalidate(const Rect& client) {
        if (created_ && !client.empty()) backend_.invalidate(client);
    }
    // Where the window manager can take a left-button drag over: how far the pointer must
    // travel from the press first. Empty where the form moves its window itself.
    std::optional<int> systemMoveDistance() const;
    // Hands the left-button drag of the control holding the mouse to the window manager, from
    // the press at this client point. The release still reaches that control, wherever it comes.
    // False when the window manager could not take it: the button was up by then.
    bool handDragToSystem(Point pressClient);

    // What the backend calls, through sink(): the calls that answer, of the same names, and
    // notify(), which hands each event to the handler named after it.
    WindowSink& sink() { return sink_; }
    void notify(const WindowEvent& event);
    void paint(Canvas& canvas, const Rect& dirty);
    void mouseDown(MouseButton button, ShiftState shift, const ClientPoint& client);
    void mouseUp(MouseButton button, ShiftState shift, const ClientPoint& client);
    void mouseMove(ShiftState shift, const ClientPoint& event);
    void progressBarMouseMove(ShiftState shift, Point barLocal);
    bool keyDown(int virtualKey, ShiftState shift);
    void contextMenu(std::optional<Point> screen);
    void captureCancelled();
    void closeRequested();
    void settingsChanged();
    std::string hintAt(Point client);
    Point moveProposed(Point topLeft);
    void windowMoved(Point topLeft, bool settled);
    void screensChanged();
    std::vector<AccessibleChild> accessibleChildren() const { return accessible_.children(); }
    void displayScaleChanged(DisplayScale scale, Point topLeft);
    // How often the display scale has changed: what was measured before a change is measured
    // again.
    unsigned scaleChanges() const { return scaleChanges_; }

    // The windowless control that takes mouse input at a client point: none over a key-coloured
    // pixel of the pictures as shown (at the point's device pixel), outside the window or over
    // the progress bar.
    TControl* controlAt(const ClientPoint& client) const;

  private:
    void moveTo(Point proposed);
    void moveWindow(std::optional<Point> target);
    ClientPoint fromFormPlace(const ClientPoint& client) const;
    void setMouseCapture(TControl* control);
    TControl* mouseTarget(const ClientPoint& client) const;
    void leftDown(TControl* target, ShiftState shift, Point local);
    void leftUp(TControl* target, ShiftState shift, Point local);

    TApplication& application_;
    // The application's, asked for on every change of a caption.
    Backend& backend_;
    std::vector<TControl*> controls_;
    TProgressBar* progressBar_ = nullptr;
    Placement placement_;
    std::uint8_t alpha_ = 255;
    bool created_ = false;
    unsigned scaleChanges_ = 0;
    TControl* capture_ = nullptr;
    TControl* clicked_ = nullptr;
    // The control whose left-button drag the window manager took over, until its release.
    TControl* handedOver_ = nullptr;
    // The pictures as a scaled display shows them, for hit-testing its device pixels.
    mutable ScaledPictures shown_;
    GuardedWindowSink sink_{application_, *this};
    AccessibleNotices accessible_{*this};
};

}  // namespace qm
