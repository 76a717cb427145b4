#pragma once

#include <optional>
#include <string>

#include "platform/port/accessible_child.h"
#include "platform/port/backend.h"
#include "platform/framework/component.h"
#include "platform/scaling/scaled_pictures.h"

namespace qm {

class TForm;

enum class TCursor { Default, Help };

// A control on the form. Windowless controls are drawn by the form in creation order and hit by
// the form's routing; the progress bar is the one windowed control.
class TControl : public TComponent {
  public:
    TForm* Parent() const { return parent_; }
    void setParent(TForm* form) { parent_ = form; }

    const Rect& BoundsRect() const { return bounds_; }
    virtual void setBounds(const Rect& bounds) { bounds_ = bounds; }
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }

    const std::string& Hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    bool ShowHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }
    TCursor Cursor() const { return cursor_; }
    void setCursor(TCursor cursor) { cursor_ = cursor; }

    // The colour this control shows at a client point, where it draws an opaque pixel there: at
    // the point's device pixel, in the pictures as `shown` draws them for its scale.
    virtual std::optional<Rgb> pixelAt(const ClientPoint& client, ScaledPictures& shown) const;
    virtual void paint(Canvas& canvas, const Rect& dirty) const;
    // What a screen reader finds of this control as it is now, its bounds included; none for a
    // control that shows nothing to read.
    virtual std::optional<AccessibleChild> accessibleState() const { return std::nullopt; }

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

  protected:
    void invalidate(const Rect& area) const;

  private:
    TForm* parent_ = nullptr;
    Rect bounds_;
    std::string hint_;
    bool showHint_ = false;
    TCursor cursor_ = TCursor::Default;
};

}  // namespace qm
