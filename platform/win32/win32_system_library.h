#pragma once

#include "platform/win32/win32_api.h"

namespace qm::win32 {

// Windows looks for a DLL that is not one of its KnownDLLs in the program's folder first, and
// people start the program from their downloads. So the program imports only KnownDLLs and
// loads every other DLL itself, from the system folder.

// Makes every later DLL search of the process, a system DLL's own on-demand loads included,
// look in the system folder only, and never in the current folder. First thing at start.
void restrictDllSearch();

// A DLL of the system, from the system folder (or the side-by-side version that the manifest
// names); null where the system lacks it. Each caller keeps its handle: loaded once, never freed.
HMODULE loadSystemLibrary(const wchar_t* name);

template <class Function>
Function libraryFunction(HMODULE library, const char* name) {
    return library
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
               : nullptr;
}

}  // namespace qm::win32
