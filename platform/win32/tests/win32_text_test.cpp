/*
 * Checks the text that crosses between the program and Windows: UTF-8 and UTF-16 conversion, menu
 * captions, message boxes and the report of an uncaught exception. The message box test shows a
 * real box, which blocks its thread until closed. A second thread therefore finds the box, records
 * what it shows and presses OK, and the results are compared after that thread has been joined.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/port/exception.h"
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
    // The last case is U+1F600: less 0x10000 it leaves 0xF600, whose upper ten bits 0x3D give
    // 0xD83D and lower ten bits 0x200 give 0xDE00.
    const Case cases[] = {
        {"", L""},
        {"Author : Quellmark developers. \rhttps://quellmark.example.org",
         L"Author : Quellmark developers. \rhttps://quellmark.example.org"},
        {"1024,00 MB", L"1024,00 MB"},
        {"\xC3\xA4\xE2\x80\xAF", L"\x00E4\x202F"},  // a letter and a narrow no-break space
        {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},      // outside the basic plane: a pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(toUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(MenuTextTest, ShortcutFollowsATabSoTheSystemRightAlignsIt) {
    EXPECT_EQ(menuItemText({"&Close", "Ctrl+F4", true}), L"&Close\tCtrl+F4");
    // With no shortcut there must be no trailing tab either.
    EXPECT_EQ(menuItemText({"&About", "", false}), L"&About");
}

// What an open box shows, read from another thread while the box's own loop runs.
struct SeenBox {
    std::wstring text;
    HICON icon = nullptr;
    std::vector<int> buttons;  // the visible ones, by id
    // Starts as true, the value the test rejects, so a box that was never found cannot pass as a
    // modal one.
    bool otherWindowEnabled = true;
};

SeenBox inspectAndClose(HWND box, HWND other) {
    SeenBox seen;
    // Read before the box is told to close, since closing enables the other window again.
    seen.otherWindowEnabled = IsWindowEnabled(other) != FALSE;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        // Hidden buttons are left out, as the user is not offered them.
        if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(child)) {
            seen.buttons.push_back(GetDlgCtrlID(child));
        } else if (lstrcmpiW(name, L"Static") == 0) {
            // The icon and the message are both Static controls. SS_ICON is a number within the
            // type bits, not a flag, so the mask has to come before the comparison.
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            } else {
                wchar_t text[128] = {};
                GetWindowTextW(child, text, 128);
                // An empty Static control must not overwrite the message already found.
                if (text[0]) seen.text = text;
            }
        }
    }
    // Has the effect of pressing OK. It is posted, so this thread does not wait for the box to
    // close.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return seen;
}

// Shows a real box and looks at it: the caption and text asked, the icon asked, one OK button,
// and the thread's other windows disabled while it is open (task-modal, no owner).
TEST(MessageBoxTest, TaskModalWithOneOkButtonAndTheIconAsked) {
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(other);
    const struct {
        MessageIcon icon;
        LPCWSTR systemIcon;
    } cases[] = {{MessageIcon::Information, IDI_ASTERISK}, {MessageIcon::Stop, IDI_HAND}};
    for (const auto& c : cases) {
        SeenBox seen;
        // Started before the box is shown, because showMessageBox does not return until somebody
        // closes the box.
        std::thread watcher([&] {
            HWND box = nullptr;
            // Tries up to 500 times with 10 ms between, about five seconds. #32770 is the system's
            // class for dialogs.
            for (int i = 0; i < 500 && !box; ++i, Sleep(10))
                box = FindWindowW(L"#32770", L"Quellmark box");
            if (box) seen = inspectAndClose(box, other);
        });
        showMessageBox("Cannot read it.", "Quellmark box", c.icon);
        // The watcher writes to seen, so it must have ended before the values are read.
        watcher.join();
        EXPECT_EQ(seen.text, L"Cannot read it.");
        // System icons are shared, so loading the same one again gives the same handle and the
        // handles can be compared.
        EXPECT_EQ(seen.icon, LoadIconW(nullptr, c.systemIcon));
        EXPECT_EQ(seen.buttons, (std::vector<int>{IDOK}));
        EXPECT_FALSE(seen.otherWindowEnabled);
        EXPECT_TRUE(IsWindowEnabled(other)) << "enabled again once the box is closed";
    }
    DestroyWindow(other);
}

// The box names this program's file and an address inside its image.
TEST(LastResortTest, NamesClassModuleAndAnAddressInTheModuleThenTheMessage) {
    try {
        throw OutOfResources();
    } catch (const std::exception& error) {
        const std::string text = lastResortText(error);
        const std::string head =
            "Exception qm::OutOfResources in module qm_backend_win32_tests.exe at ";
        // Stops the test when the text is shorter than the head; the substr after it would throw.
        ASSERT_EQ(text.substr(0, head.size()), head);
        // The address is expected as exactly 16 hexadecimal digits; the text after them is checked
        // below.
        const std::string digits = text.substr(head.size(), 16);
        const auto address = static_cast<std::uintptr_t>(std::stoull(digits, nullptr, 16));
        // The module handle is the address at which the program's image starts, and the headers
        // found there give its size, so the two bounds enclose the whole image.
        const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        EXPECT_GT(address, base);
        EXPECT_LT(address, base + nt->OptionalHeader.SizeOfImage);
        EXPECT_EQ(text.substr(head.size() + digits.size()), ".\nNot enough timers available.");
    }
}

}  // namespace
}  // namespace qm::win32
