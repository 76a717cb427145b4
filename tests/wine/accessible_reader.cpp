// Reads the widget's window as a screen reader does: the accessible object of its client area,
// its children's roles, names and places, the bar's value, the window's description, and where
// each way of navigating leads from each child. One line each, then "ok".
#define UNICODE
#define _UNICODE
#define WIN32_LEAN_AND_MEAN
// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// MinGW's import library gives a thunk for IID_IAccessible, not the GUID.
constexpr IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Returns "(none)" for a null string but an empty result for one of length zero, so the output
// tells the two apart. The first conversion has no buffer and only returns the byte count, the
// second fills the string. The length is passed explicitly, so no terminator is counted. The
// caller still owns and frees the BSTR.
std::string utf8(BSTR text) {
    if (!text) return "(none)";
    const int length = SysStringLen(text);
    std::string out(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), static_cast<int>(out.size()), nullptr,
                        nullptr);
    return out;
}

const char* roleName(long role) {
    switch (role) {
        case ROLE_SYSTEM_STATICTEXT:
            return "static text";
        case ROLE_SYSTEM_PROGRESSBAR:
            return "progress bar";
        case ROLE_SYSTEM_CLIENT:
            return "client";
        case ROLE_SYSTEM_WINDOW:
            return "window";
        default:
            return "other";
    }
}

// Child ids travel as VT_I4 variants, where 0 (CHILDID_SELF) means the object itself and its
// children count from 1. Such a variant owns nothing, so callers need not clear it.
VARIANT childId(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Prints one line for the object or one of its children. Every output starts out null, empty or
// zero, so a call that fails without writing still leaves something printable: "(none)" for the
// name, "?" for the role.
void describe(IAccessible* accessible, long id) {
    const VARIANT child = childId(id);
    BSTR name = nullptr;
    const HRESULT named = accessible->get_accName(child, &name);
    VARIANT role;
    VariantInit(&role);
    accessible->get_accRole(child, &role);
    BSTR value = nullptr;
    const HRESULT valued = accessible->get_accValue(child, &value);
    long x = 0, y = 0, w = 0, h = 0;
    accessible->accLocation(&x, &y, &w, &h, child);
    std::printf("child %ld: role %s, name \"%s\" (0x%08lx)", id,
                role.vt == VT_I4 ? roleName(role.lVal) : "?", utf8(name).c_str(),
                static_cast<unsigned long>(named));
    // Elements without a value fail this call, and their line then leaves the value out.
    if (SUCCEEDED(valued)) std::printf(", value \"%s\"", utf8(value).c_str());
    std::printf(", at %ld,%ld %ldx%ld\n", x, y, w, h);
    // The strings returned by the accessible object belong to the caller; SysFreeString accepts
    // null, so failed calls need no special case.
    SysFreeString(name);
    SysFreeString(value);
}

struct Way {
    long navdir;
    const char* name;
};

constexpr Way kWays[] = {{NAVDIR_UP, "up"},
                         {NAVDIR_DOWN, "down"},
                         {NAVDIR_LEFT, "left"},
                         {NAVDIR_RIGHT, "right"},
                         {NAVDIR_NEXT, "next"},
                         {NAVDIR_PREVIOUS, "previous"},
                         {NAVDIR_FIRSTCHILD, "first"},
                         {NAVDIR_LASTCHILD, "last"}};

void describeWindow(IAccessible* accessible) {
    BSTR description = nullptr;
    const HRESULT hr = accessible->get_accDescription(childId(CHILDID_SELF), &description);
    std::printf("description \"%s\" (0x%08lx)\n", utf8(description).c_str(),
                static_cast<unsigned long>(hr));
    SysFreeString(description);
}

// From the window itself only into its children: its neighbours are the desktop's.
void navigateFrom(IAccessible* accessible, long id) {
    // Gives two lines for the window itself and eight for each child; with six children that makes
    // 2 + 6 * 8 = 50 lines.
    for (const Way& way : kWays) {
        if (id == CHILDID_SELF && way.navdir != NAVDIR_FIRSTCHILD && way.navdir != NAVDIR_LASTCHILD)
            continue;
        VARIANT end;
        VariantInit(&end);
        const HRESULT hr = accessible->accNavigate(way.navdir, childId(id), &end);
        // Prints -1 when the result is no child id, either because nothing lies that way or
        // because an object was returned. VariantClear below releases such an object.
        std::printf("navigate %ld %s: 0x%08lx to %ld\n", id, way.name,
                    static_cast<unsigned long>(hr), end.vt == VT_I4 ? end.lVal : -1L);
        VariantClear(&end);
    }
}

}  // namespace

// Exits with 2 if the window is not found, 3 if it gives no accessible object, and 0 at the end.
// Failures of later calls show only in the printed result codes, so "ok" means that the whole walk
// was made, not that each call succeeded.
int main(int argc, char** argv) {
    // COM must be initialised on this thread before the accessible object is requested.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = FindWindowW(L"QuellmarkWindow", nullptr);
    if (!window) {
        std::printf("no widget window\n");
        return 2;
    }
    IAccessible* accessible = nullptr;
    HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                            kIidAccessible, reinterpret_cast<void**>(&accessible));
    std::printf("AccessibleObjectFromWindow: 0x%08lx\n", static_cast<unsigned long>(hr));
    if (FAILED(hr) || !accessible) return 3;
    // If the count cannot be read and stays -1, neither loop below runs, not even the second one,
    // which starts at 0 for the window itself.
    long count = -1;
    hr = accessible->get_accChildCount(&count);
    std::printf("children: %ld (0x%08lx)\n", count, static_cast<unsigned long>(hr));
    describe(accessible, CHILDID_SELF);
    for (long id = 1; id <= count; ++id) describe(accessible, id);
    describeWindow(accessible);
    for (long id = 0; id <= count; ++id) navigateFrom(accessible, id);
    // A point on the bar, if given, and which child it hits.
    if (argc == 3) {
        VARIANT hit;
        VariantInit(&hit);
        // Both arguments are screen coordinates, as in the places printed above. Child 0 means the
        // client area itself was hit outside its children; -1 means no child id came back.
        hr = accessible->accHitTest(std::atol(argv[1]), std::atol(argv[2]), &hit);
        std::printf("hit %s,%s: 0x%08lx child %ld\n", argv[1], argv[2],
                    static_cast<unsigned long>(hr), hit.vt == VT_I4 ? hit.lVal : -1L);
    }
    accessible->Release();
    std::printf("ok\n");
    return 0;
}
