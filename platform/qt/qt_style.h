#pragma once

#include <QProxyStyle>

namespace qm {

// The user's style with the program's two settings on top: tooltips come up after the pointer
// has rested 500 ms, and a bar is drawn continuous, not as a row of blocks. Styles that draw
// blocks size them by the chunk width; at one pixel the fill grows pixel by pixel, and a style
// that draws a continuous bar does not ask.
class QtStyle final : public QProxyStyle {
  public:
    // The application's style, as the user chose it (QT_STYLE_OVERRIDE among the ways).
    QtStyle() = default;
    // `base` for tests; the style takes it over.
    explicit QtStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

}  // namespace qm
