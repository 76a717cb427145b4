/*
 * Checks the text side of the Qt backend: line breaks in message boxes, menu shortcuts, font sizes
 * and the tooltip font. Requests go in as the program's own values and are compared with the Qt
 * objects that result.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_tooltips.h"

namespace qm {
namespace {

// A carriage return followed by a line feed counts as one break, while two carriage returns in a
// row make two.
TEST(QtText, ACarriageReturnAloneBreaksTheLineInABox) {
    const struct {
        const char* in;
        const char* shown;
    } cases[] = {
        {"Author : X. \rhttps://q.example", "Author : X. \nhttps://q.example"},
        {"a\r\nb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r\rb", "a\n\nb"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageBoxText(c.in), QString(c.shown)) << c.in;
}

// The item's own shortcut: shown in the shortcut column as written, read as the accelerator.
TEST(QtText, TheShortcutIsTheMenuItemsOwnNotPartOfItsText) {
    const QKeySequence close = menuItemShortcut({"&Close", "Ctrl+F4", true});
    EXPECT_EQ(close, QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(close.toString(QKeySequence::NativeText), QString("Ctrl+F4"));
    EXPECT_TRUE(menuItemShortcut({"About", "", false}).isEmpty());
}

// A cell includes ascent and descent, so a 30-pixel cell needs an em size below 30.
TEST(QtText, FontHeightsAreEmPixelsWhenNegativeAndCellPixelsWhenPositive) {
    const QFont em = qtFontFor({"Sans", -13, kRed, true});
    EXPECT_EQ(em.pixelSize(), 13);
    EXPECT_TRUE(em.bold());
    const QFont cell = qtFontFor({"Sans", 30, kRed, false});
    EXPECT_NEAR(QFontMetrics(cell).height(), 30, 1);
    EXPECT_LT(cell.pixelSize(), 30);
}

// The colour is passed separately because a QFont carries none. The height must come back as -13,
// with its sign.
TEST(QtText, TheHintFontReadsBackAsItWasSet) {
    const FontRequest red{"Sans", -13, kRed, true};
    applyHintFont(qtFontFor(red), red.color);
    EXPECT_EQ(currentHintFont(), red);
}

}  // namespace
}  // namespace qm
