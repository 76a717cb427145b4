#include "platform/qt/qt_tooltips.h"

#include <QFontInfo>
#include <QToolTip>

#include "platform/qt/qt_geometry.h"

namespace qm {

namespace {

constexpr int kWakeUpDelayMs = 500;
constexpr int kShownForMs = 2500;

}  // namespace

int QtTooltipStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return kWakeUpDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Qt asks again on every move over a hint that is up: the hint on screen keeps its text, and a
// new text shows the next time a hint comes up.
void showHint(WindowSink& sink, QWidget& widget, QHelpEvent& event, Point client) {
    const std::string hint = sink.hintAt(client);
    if (!hint.empty() && QToolTip::isVisible()) return;
    if (hint.empty()) {
        QToolTip::hideText();
        event.ignore();
        return;
    }
    QToolTip::showText(event.globalPos(), QString::fromStdString(hint), &widget, QRect(),
                       kShownForMs);
}

void applyHintFont(const QFont& font, Rgb color) {
    QToolTip::setFont(font);
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, toQColor(color));
    QToolTip::setPalette(palette);
}

FontRequest currentHintFont() {
    const QFont font = QToolTip::font();
    return {font.family().toStdString(), -QFontInfo(font).pixelSize(),
            toRgb(QToolTip::palette().color(QPalette::ToolTipText)), font.bold()};
}

}  // namespace qm
