#pragma once

#include "platform/win32/win32_api.h"
// clang-format off
#include <oleacc.h>
#include <uxtheme.h>
// clang-format on

namespace qm::win32 {

// The functions the backend takes from system DLLs outside the KnownDLLs, each DLL loaded on
// first use by the system-folder loader. Declared by the system headers, never imported.

// The common controls (version 6, through the manifest), initialised for the progress bar and
// the tooltip: their window classes exist once this has returned. Throws where they cannot be
// loaded.
struct CommonControls {
    decltype(&::SetWindowSubclass) setWindowSubclass;
    decltype(&::RemoveWindowSubclass) removeWindowSubclass;
    decltype(&::DefSubclassProc) defSubclassProc;
};
const CommonControls& commonControls();

// OLEACC, for the screen-reader object; null where it cannot be loaded.
struct AccessibilityFunctions {
    decltype(&::LresultFromObject) lresultFromObject;
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject;
};
const AccessibilityFunctions* accessibilityFunctions();

// UxTheme's SetWindowTheme; null where it cannot be loaded.
decltype(&::SetWindowTheme) setWindowThemeFunction();

}  // namespace qm::win32
