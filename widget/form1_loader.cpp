/*
 * Copies the stored description into a live form: first the window's own settings, then each
 * component through the Loader overload for its row type. The member pointers in the rows are
 * resolved against the form passed in, so the components are that form's own members and are not
 * created here. Handlers are bound to the same form.
 */
#include "widget/form1_description.h"

namespace qm {
namespace {

// A null member pointer means the row names no handler, and the slot stays as it was.
template <class Slot, class Handler>
void bindIf(Slot& slot, TForm1& form, Handler handler) {
    if (handler) slot.bind(&form, handler);
}

class Loader {
  public:
    explicit Loader(TForm1& form) : form_(form) {}

    void operator()(const ImageSettings& s) const {
        TImage& image = form_.*s.field;
        image.setBounds(s.bounds);
        // The image is given the address of the form's own bitmap, so both pictures must be built
        // before loading starts.
        image.setPicture(s.picture == StoredPicture::Skin ? &form_.skinPicture
                                                          : &form_.aboutPicture);
        image.setCursor(s.cursor);
        image.setHint(s.hint);
        image.setShowHint(s.showHint);
        bindIf(image.OnMouseDown, form_, s.onMouseDown);
        bindIf(image.OnMouseMove, form_, s.onMouseMove);
        bindIf(image.OnMouseUp, form_, s.onMouseUp);
        bindIf(image.OnDblClick, form_, s.onDblClick);
        bindIf(image.OnClick, form_, s.onClick);
        form_.addControl(&image);
    }

    void operator()(const LabelSettings& s) const {
        TLabel& label = form_.*s.field;
        label.setBounds(s.bounds);
        label.setFont(s.font);
        form_.addControl(&label);
        label.setCaption(s.caption);
        // Comes after the font and caption, since the label's size follows from both.
        label.adjustSize();
        if (s.readable) form_.expose(label);
    }

    void operator()(const ProgressBarSettings& s) const {
        TProgressBar& bar = form_.*s.field;
        bar.setBounds(s.bounds);
        bar.setSmooth(s.smooth);
        bar.setShowHint(s.showHint);
        bindIf(bar.OnMouseMove, form_, s.onMouseMove);
        form_.setProgressBar(&bar);
        bar.setAccessibleName(s.accessibleName);
        form_.expose(bar);
    }

    // The row has nothing to apply, but std::visit needs an overload for every alternative.
    void operator()(const ManifestSettings&) const {}

    void operator()(const TimerSettings& s) const {
        TTimer& timer = form_.*s.field;
        timer.setOwner(&form_);
        timer.setInterval(s.interval);
        timer.setEnabled(s.enabled);
        // Bound without a null check, so a timer row must name a handler.
        TNotifyEvent handler;
        handler.bind(&form_, s.onTimer);
        // Arms the timer when it is enabled.
        timer.bindOnTimer(std::move(handler));
    }

    void operator()(const PopupMenuSettings& s) const {
        TPopupMenu& menu = form_.*s.field;
        menu.setOwner(&form_);
        for (const MenuItemSettings& itemSettings : s.items) {
            TMenuItem& item = form_.*itemSettings.field;
            item.Caption = itemSettings.caption;
            item.ShortCut = itemSettings.shortCut;
            item.Default = itemSettings.isDefault;
            bindIf(item.OnClick, form_, itemSettings.onClick);
            // The menu receives the items in row order, which puts N1 between Close and About.
            menu.add(&item);
        }
    }

  private:
    TForm1& form_;
};

}  // namespace

void loadForm1(TForm1& form, const Form1Description& description) {
    const FormSettings& f = description.form;
    form.Caption = f.caption;
    form.setClientSize(f.clientSize);
    // The stored position holds until FormCreate moves the window.
    form.setLeft(f.position.x);
    form.setTop(f.position.y);
    form.Color = f.color;
    form.setAlphaBlendValue(f.alphaBlendValue);
    form.TransparentColorValue = f.transparentColorValue;
    form.ScreenSnap = f.screenSnap;
    form.PopupMenu = &(form.*f.popupMenu);
    form.OnCreate.bind(&form, f.onCreate);
    for (const ComponentSettings& component : description.components)
        std::visit(Loader(form), component);
}

}  // namespace qm
