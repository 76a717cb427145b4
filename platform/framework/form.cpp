/*
 * Routes window events to the windowless controls and keeps the capture and click state between
 * them. For a mouse event, mouseTarget() picks the capturing control or else the one under the
 * pointer, and its handler gets coordinates local to it. A left press captures the mouse until the
 * release, a cancellation or a handover to the system. Changes of alpha or capture made before
 * createHandle() are only stored; the alpha is applied when the window is created.
 */
#include "platform/framework/form.h"

#include <utility>

#include "platform/framework/application.h"
#include "platform/framework/control.h"
#include "platform/framework/menu.h"
#include "platform/framework/progress_bar.h"
#include "platform/framework/timer.h"

namespace qm {

namespace {

// The result can be negative or beyond the control's size while it holds the capture.
Point toLocal(const TControl& control, Point client) {
    return {client.x - control.Left(), client.y - control.Top()};
}

bool insideClient(const TControl& control, Point local) {
    const Rect& r = control.BoundsRect();
    // Right and bottom edges are exclusive: a width of 20 accepts x from 0 to 19.
    return local.x >= 0 && local.y >= 0 && local.x < r.width && local.y < r.height;
}

}  // namespace

TForm::TForm(TApplication& application)
    : application_(application),
      backend_(application.backend()),
      placement_(backend_, ScreenSnap, SnapBuffer) {}

TForm::~TForm() = default;

void TForm::addControl(TControl* control) {
    control->setParent(this);
    controls_.push_back(control);
}

void TForm::setProgressBar(TProgressBar* bar) {
    bar->setParent(this);
    progressBar_ = bar;
}

void TForm::setClientSize(Size size) {
    placement_.resize(size);
}

void TForm::setAlphaBlendValue(std::uint8_t alpha) {
    if (alpha == alpha_) return;
    const bool wasSeen = alpha_ != 0;
    alpha_ = alpha;
    if (created_) backend().setLayered(TransparentColorValue, alpha_);
    // Only crossing zero matters here: 0 to 10 is reported, 10 to 200 is not.
    if (wasSeen != (alpha_ != 0)) accessible_.visibilityChanged();
}

void TForm::createHandle() {
    if (created_) return;
    placement_.aboutToCreate();
    backend().createWindow(sink_, placement_.bounds(), Caption, IconData);
    backend().setLayered(TransparentColorValue, alpha_);
    // Set after both backend calls, so if one throws, the form still counts as having no window.
    created_ = true;
    placement_.windowCreated();
    if (progressBar_) progressBar_->createHandle();
    for (const TControl* control : controls_)
        if (control->Cursor() == TCursor::Help) backend().setHelpCursorArea(control->BoundsRect());
}

void TForm::show() {
    backend().showWindow();
}

void TForm::paint(Canvas& canvas, const Rect& dirty) {
    canvas.fillRect(dirty, Color);
    for (const TControl* control : controls_) control->paint(canvas, dirty);
}

TControl* TForm::controlAt(const ClientPoint& client) const {
    const Point at = client.at;
    if (!Rect{0, 0, Width(), Height()}.contains(at)) return nullptr;
    if (progressBar_ && progressBar_->BoundsRect().contains(at)) return nullptr;
    // The topmost control with an opaque pixel here decides whether the point is see-through;
    // controls that return no colour are passed over.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if (const auto colour = (*it)->pixelAt(client, shown_)) {
            if (*colour == TransparentColorValue) return nullptr;
            break;
        }
    }
    // The hit itself goes by bounds alone, so a control that draws nothing at this point still
    // takes the mouse from those below it.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->BoundsRect().contains(at)) return *it;
    return nullptr;
}

TControl* TForm::mouseTarget(const ClientPoint& client) const {
    return capture_ ? capture_ : controlAt(client);
}

void TForm::setMouseCapture(TControl* control) {
    if (control == capture_) return;
    capture_ = control;
    if (created_) backend().setCapture(control != nullptr);
}

void TForm::leftDown(TControl* target, ShiftState shift, Point local) {
    setMouseCapture(target);
    // A double press leaves clicked_ unset, so its release raises OnMouseUp but no second OnClick.
    if (shift & kDouble) {
        target->OnDblClick(target);
    } else {
        clicked_ = target;
    }
    target->OnMouseDown(target, MouseButton::Left, shift, local.x, local.y);
}

void TForm::leftUp(TControl* target, ShiftState shift, Point local) {
    // Capture and clicked_ are cleared before the handlers run, so a cancellation arriving during
    // a handler, such as the one an error report sends, finds no capture and does not repeat the
    // release.
    setMouseCapture(nullptr);
    const bool click = clicked_ == target && insideClient(*target, local);
    clicked_ = nullptr;
    if (click) target->OnClick(target);
    target->OnMouseUp(target, MouseButton::Left, shift, local.x, local.y);
}

void TForm::mouseDown(MouseButton button, ShiftState shift, const ClientPoint& client) {
    placement_.buttonDown();
    // A new press ends the wait for the release of an earlier handed-over drag, even when it hits
    // no control.
    handedOver_ = nullptr;
    TControl* target = mouseTarget(client);
    if (!target) return;
    const Point local = toLocal(*target, client.at);
    if (button == MouseButton::Left) {
        leftDown(target, shift, local);
    } else {
        target->OnMouseDown(target, button, shift, local.x, local.y);
    }
}

void TForm::mouseUp(MouseButton button, ShiftState shift, const ClientPoint& client) {
    placement_.buttonsUp();
    TControl* target = mouseTarget(client);
    // After a handover capture_ is empty, so the release is sent to the control that began the
    // drag, wherever the pointer is now.
    if (button == MouseButton::Left && handedOver_) target = std::exchange(handedOver_, nullptr);
    if (button == MouseButton::Left && !target) setMouseCapture(nullptr);
    if (!target) return;
    const Point local = toLocal(*target, client.at);
    if (button == MouseButton::Left) {
        leftUp(target, shift, local);
    } else {
        target->OnMouseUp(target, button, shift, local.x, local.y);
    }
}

// A window manager moves a window some time after it is asked to, and a point measured from
// where the window is shown would count a move still pending a second time. While a button is
// down, and so a drag may be moving the window, the pointer is measured from where the form has
// put the window: the place the drag's handler adds its offset to.
ClientPoint TForm::fromFormPlace(const ClientPoint& client) const {
    if (!client.screen) return client;
    const Point at{client.screen->x - Left(), client.screen->y - Top()};
    // With the pointer at screen x 125, the form placed at 110 and the window still shown at 100,
    // at.x is 15 where the event said 25; the device point moves by the same -10, scaled.
    const Point shift = client.scale.toDevice(Point{at.x - client.at.x, at.y - client.at.y});
    ClientPoint moved{at, {client.device.x + shift.x, client.device.y + shift.y}, client.scale};
    moved.screen = client.screen;
    return moved;
}

void TForm::mouseMove(ShiftState shift, const ClientPoint& event) {
    const bool held = shift & (kLeftButton | kRightButton | kMiddleButton);
    // A move with no button held also ends the press for placement_, in case no release was
    // delivered here.
    if (!held) placement_.buttonsUp();
    const ClientPoint client = held ? fromFormPlace(event) : event;
    TControl* target = mouseTarget(client);
    if (!target) return;
    const Point local = toLocal(*target, client.at);
    target->OnMouseMove(target, shift, local.x, local.y);
}

std::optional<int> TForm::systemMoveDistance() const {
    if (!created_) return std::nullopt;
    return backend().systemMoveDistance();
}

// The window manager takes the pointer: the window holds it no longer, and what moves it from
// now on is someone else's move. Where it cannot take it (the button is up by now), nothing
// changes here and the release is still to come.
bool TForm::handDragToSystem(Point pressClient) {
    if (!created_ || !capture_) return false;
    if (!backend().startSystemMove(pressClient)) return false;
    // Saved before setMouseCapture() clears capture_; with clicked_ cleared as well, the later
    // release raises OnMouseUp without OnClick.
    handedOver_ = capture_;
    clicked_ = nullptr;
    setMouseCapture(nullptr);
    placement_.handedToSystem();
    return true;
}

void TForm::progressBarMouseMove(ShiftState shift, Point barLocal) {
    if (progressBar_) progressBar_->OnMouseMove(progressBar_, shift, barLocal.x, barLocal.y);
}

void TForm::captureCancelled() {
    // The point (-1, -1) lies outside the control, so the handler sees its release but no click is
    // raised.
    if (TControl* target = capture_) leftUp(target, 0, {-1, -1});
}

bool TForm::keyDown(int virtualKey, ShiftState shift) {
    return PopupMenu && PopupMenu->IsShortCut(virtualKey, shift);
}

void TForm::contextMenu(std::optional<Point> screen) {
    if (!PopupMenu || !PopupMenu->AutoPopup) return;
    // A request without a point opens the menu at the top left of the client area.
    PopupMenu->Popup(screen ? *screen : backend().clientToScreen({0, 0}));
}

void TForm::closeRequested() {
    application_.Terminate();
}

void TForm::settingsChanged() {
    application_.settingsChanged();
}

std::string TForm::hintAt(Point client) {
    const TControl* control = nullptr;
    // The bar is tested first because controlAt() returns null over it, which would lose its hint.
    if (progressBar_ && progressBar_->BoundsRect().contains(client)) {
        control = progressBar_;
    } else {
        control = controlAt(client);
    }
    if (!control || !control->ShowHint()) return {};
    return control->Hint();
}

}  // namespace qm
