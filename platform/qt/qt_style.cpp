/*
 * Answers two style queries with fixed values and leaves the others to the base style.
 */
#include "platform/qt/qt_style.h"

namespace qm {

namespace {

constexpr int kWakeUpDelayMs = 500;
constexpr int kContinuousChunkWidth = 1;

}  // namespace

int QtStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const {
    // Option and widget are not looked at, so the delay is the same for all widgets using this
    // style.
    if (hint == SH_ToolTip_WakeUpDelay) return kWakeUpDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int QtStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                         const QWidget* widget) const {
    if (metric == PM_ProgressBarChunkWidth) return kContinuousChunkWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace qm
