/*
 * Checks the pure text and style helpers of the Windows backend with fixed inputs, so no window,
 * menu or message box is opened.
 */
#include <gtest/gtest.h>

#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_popup_menu.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {
namespace {

TEST(Utf16Test, KeepsEveryCodeUnitBothWays) {
    struct Case {
        std::string utf8;
        std::wstring utf16;
    };
    const Case cases[] = {
        {"", L""},
        {"Author : Quellmark developers. \rhttps://quellmark.example.org",
         L"Author : Quellmark developers. \rhttps://quellmark.example.org"},
        {"1024,00 MB", L"1024,00 MB"},
        {"\xC3\xA4\xE2\x80\xAF", L"\x00E4\x202F"},  // a letter and a narrow no-break space
        {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},      // outside the basic plane: a pair
    };
    // Each row is converted in both directions, so a loss on either side shows up. The last row
    // turns four UTF-8 bytes into two UTF-16 units.
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(toUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(MenuTextTest, ShortcutFollowsATabSoTheSystemRightAlignsIt) {
    EXPECT_EQ(menuItemText({"&Close", "Ctrl+F4", true}), L"&Close\tCtrl+F4");
    // Without a shortcut no tab may be added.
    EXPECT_EQ(menuItemText({"&About", "", false}), L"&About");
}

TEST(MessageBoxTest, TaskModalWithOneButtonAndTheIconAsked) {
    // 0x2040 is MB_TASKMODAL (0x2000) with MB_ICONINFORMATION (0x40); the single OK button is
    // MB_OK, which is zero and adds no bit.
    EXPECT_EQ(messageBoxStyle(MessageIcon::Information), 0x2040u);
    EXPECT_EQ(messageBoxStyle(MessageIcon::Stop), static_cast<UINT>(MB_TASKMODAL | MB_ICONHAND));
}

TEST(FatalErrorTextTest, NamesClassModuleAndMessageWithItsFullStop) {
    struct Case {
        const char* message;
        const char* text;
    };
    // A full stop is added only to a message that lacks one, and an empty message stays empty
    // after the line break.
    const Case cases[] = {
        {"Not enough timers available",
         "Exception OutOfResources in module quellmark.exe.\nNot enough timers available."},
        {"Ends with a stop.",
         "Exception OutOfResources in module quellmark.exe.\nEnds with a stop."},
        {"", "Exception OutOfResources in module quellmark.exe.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fatalErrorText("OutOfResources", c.message, "quellmark.exe"), c.text);
}

}  // namespace
}  // namespace qm::win32
