#pragma once

#include <QHelpEvent>
#include <QProxyStyle>
#include <QWidget>

#include "platform/backend.h"

namespace qm {

// Tooltips come up after the pointer has rested 500 ms.
class QtTooltipStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

// Answers a tooltip request of `widget` with the sink's hint for the client point.
void showHint(WindowSink& sink, QWidget& widget, QHelpEvent& event, Point client);

// The font, and text colour, of every tooltip shown from now on.
void applyHintFont(const QFont& font, Rgb color);
FontRequest currentHintFont();

}  // namespace qm
