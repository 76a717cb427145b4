#include "platform/qt/qt_tooltips.h"

#include <QFontInfo>
#include <QToolTip>

#include "platform/qt/qt_geometry.h"

namespace qm {

namespace {

constexpr int kShownForMs = 2500;

}  // namespace

// Qt asks again on every move over a hint that is up. Showing the same text for the same
// widget changes nothing on screen; another text or another widget replaces the tip's text.
void QtHints::answer(QWidget& widget, QHelpEvent& event, Point client) {
    const std::string hint = sink_.hintAt(client);
    if (hint.empty()) {
        QToolTip::hideText();
        shownFor_ = nullptr;
        event.ignore();
        return;
    }
    if (keepsShownHint(widget)) return;
    QToolTip::showText(event.globalPos(), QString::fromStdString(hint), &widget, QRect(),
                       kShownForMs);
    shownFor_ = &widget;
}

bool QtHints::keepsShownHint(const QWidget& widget) const {
    return QToolTip::isVisible() && shownFor_ == &widget && !widget.isWindow();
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
