// Sends the widget's application window what the taskbar would: its Close command, or a
// minimise or restore of the taskbar button.
//   qm_post_message close|minimize|restore
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

bool post(HWND target, const char* what) {
    if (std::strcmp(what, "close") == 0) return PostMessageW(target, WM_CLOSE, 0, 0);
    if (std::strcmp(what, "minimize") == 0)
        return PostMessageW(target, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (std::strcmp(what, "restore") == 0)
        return PostMessageW(target, WM_SYSCOMMAND, SC_RESTORE, 0);
    std::fprintf(stderr, "unknown request %s\n", what);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qm_post_message close|minimize|restore\n");
        return 2;
    }
    HWND application = FindWindowW(L"QuellmarkApplication", nullptr);
    if (!application) {
        std::fprintf(stderr, "no application window\n");
        return 3;
    }
    return post(application, argv[1]) ? 0 : 1;
}
