#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/component.h"

namespace qm {

class TApplication;
class TControl;
class TProgressBar;
class TPopupMenu;

// The top-level window: borderless, layered with a colour key and a constant alpha. It draws its
// windowless controls in creation order, routes the mouse to them (last created first), and
// applies the snap rule to every move once its window exists.
class TForm : public TComponent, public WindowSink {
  public:
    explicit TForm(TApplication& application);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TApplication& application() const { return application_; }
    Backend& backend() const;

    // Component registration, in creation order.
    void addControl(TControl* control);
    void setProgressBar(TProgressBar* bar);

    std::string Caption = "";
    Rgb Color = kBtnFace;
    Rgb TransparentColorValue = kFuchsia;
    bool ScreenSnap = false;
    int SnapBuffer = 10;
    TPopupMenu* PopupMenu = nullptr;
    std::span<const std::uint8_t> IconData;
    TNotifyEvent OnCreate;

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    void setLeft(int left);
    void setTop(int top);
    void setClientSize(Size size);

    std::uint8_t AlphaBlendValue() const { return alpha_; }
    // Re-applies the layered attributes only when the value changes.
    void setAlphaBlendValue(std::uint8_t alpha);

    bool handleAllocated() const { return created_; }
    void createHandle();
    void show();
    void invalidate(const Rect& client);
    void cancelMouseCapture();
    TControl* mouseCapture() const { return capture_; }

    // WindowSink
    void paint(Canvas& canvas, const Rect& dirty) override;
    void mouseDown(MouseButton button, ShiftState shift, Point client) override;
    void mouseUp(MouseButton button, ShiftState shift, Point client) override;
    void mouseMove(ShiftState shift, Point client) override;
    void progressBarMouseMove(ShiftState shift, Point barLocal) override;
    bool keyDown(int virtualKey, ShiftState shift) override;
    void contextMenu(std::optional<Point> screen) override;
    void captureCancelled() override;
    void closeRequested() override;
    void settingsChanged() override;
    std::string hintAt(Point client) override;

    // The windowless control that takes mouse input at a client point: none over a key-coloured
    // pixel, outside the window or over the progress bar.
    TControl* controlAt(Point client) const;

  private:
    void moveTo(Point proposed);
    void setMouseCapture(TControl* control);
    TControl* mouseTarget(Point client) const;
    void leftDown(TControl* target, ShiftState shift, Point local);
    void leftUp(TControl* target, ShiftState shift, Point local);

    TApplication& application_;
    std::vector<TControl*> controls_;
    TProgressBar* progressBar_ = nullptr;
    Rect bounds_{0, 0, 0, 0};
    std::uint8_t alpha_ = 255;
    bool created_ = false;
    TControl* capture_ = nullptr;
    TControl* clicked_ = nullptr;
};

}  // namespace qm
