#include "platform/win32/win32_system_library.h"

#include <string>

namespace qm::win32 {
namespace {

// Came with an update of Windows 7, together with the search flags; without it, the flags are
// refused.
using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

SetDefaultDllDirectoriesFn setDefaultDllDirectories() {
    return libraryFunction<SetDefaultDllDirectoriesFn>(GetModuleHandleW(L"kernel32.dll"),
                                                       "SetDefaultDllDirectories");
}

std::wstring systemFolderPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(folder, length) + L'\\' + name;
}

}  // namespace

void restrictDllSearch() {
    if (const auto restrict = setDefaultDllDirectories()) restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    // A bare name: the manifest's side-by-side redirection still applies, then the system
    // folder alone is searched.
    if (setDefaultDllDirectories())
        return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // By full path; the DLL's own imports are then looked for beside it first.
    const std::wstring path = systemFolderPath(name);
    return path.empty() ? nullptr
                        : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace qm::win32
