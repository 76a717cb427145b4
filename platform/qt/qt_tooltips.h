#pragma once

#include <QHelpEvent>
#include <QPointer>
#include <QWidget>

#include "platform/port/backend.h"

namespace qm {

// Answers the tooltip requests of the window and of its child windows with the sink's hints.
// A hint on screen keeps its text while the pointer stays on its control, so the bar's hint,
// rewritten on every move over the bar, shows the text it had when it came up; another
// control's hint replaces it at once, as the pointer reaches that control.
class QtHints {
  public:
    explicit QtHints(WindowSink& sink) : sink_(sink) {}

    // A request of `widget` for the window's client point `client`. A child window (the bar)
    // is one control; the window's own controls are told apart by their hints, which no
    // handler rewrites while they are shown.
    void answer(QWidget& widget, QHelpEvent& event, Point client);

  private:
    bool keepsShownHint(const QWidget& widget) const;

    WindowSink& sink_;
    QPointer<QWidget> shownFor_;
};

// The font, and text colour, of every tooltip shown from now on.
void applyHintFont(const QFont& font, Rgb color);
FontRequest currentHintFont();

}  // namespace qm
