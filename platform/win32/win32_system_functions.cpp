/*
 * Resolves functions from three system DLLs at run time through loadSystemLibrary and
 * libraryFunction, and keeps each result in a function-local static, so the lookup happens on
 * first use. Failure is reported in two ways: the common controls throw, while the accessibility
 * and theme functions come back as null for the caller to test.
 */
#include "platform/win32/win32_system_functions.h"

#include <optional>

#include "platform/port/exception.h"
#include "platform/win32/win32_system_library.h"

namespace qm::win32 {
namespace {

CommonControls loadCommonControls() {
    const HMODULE library = loadSystemLibrary(L"comctl32.dll");
    const auto init =
        libraryFunction<decltype(&::InitCommonControlsEx)>(library, "InitCommonControlsEx");
    const CommonControls controls{
        libraryFunction<decltype(&::SetWindowSubclass)>(library, "SetWindowSubclass"),
        libraryFunction<decltype(&::RemoveWindowSubclass)>(library, "RemoveWindowSubclass"),
        libraryFunction<decltype(&::DefSubclassProc)>(library, "DefSubclassProc")};
    INITCOMMONCONTROLSEX classes{};
    classes.dwSize = sizeof classes;
    classes.dwICC = ICC_PROGRESS_CLASS | ICC_BAR_CLASSES;
    // A null library makes libraryFunction return null for each name, so this one test covers a
    // missing DLL, a missing function and a failed initialisation. The call to init stands last,
    // after its pointer is known to be set.
    if (!init || !controls.setWindowSubclass || !controls.removeWindowSubclass ||
        !controls.defSubclassProc || !init(&classes))
        throw Exception("Cannot load the common controls");
    return controls;
}

std::optional<AccessibilityFunctions> loadAccessibilityFunctions() {
    const HMODULE library = loadSystemLibrary(L"oleacc.dll");
    const AccessibilityFunctions functions{
        libraryFunction<decltype(&::LresultFromObject)>(library, "LresultFromObject"),
        libraryFunction<decltype(&::CreateStdAccessibleObject)>(library,
                                                                "CreateStdAccessibleObject")};
    if (!functions.lresultFromObject || !functions.createStdAccessibleObject) return {};
    return functions;
}

}  // namespace

const CommonControls& commonControls() {
    // If the load throws, the static stays uninitialised and the next call tries again.
    static const CommonControls controls = loadCommonControls();
    return controls;
}

const AccessibilityFunctions* accessibilityFunctions() {
    // An empty result is kept too, so after a failure later calls return null without another
    // attempt.
    static const std::optional<AccessibilityFunctions> functions = loadAccessibilityFunctions();
    return functions ? &*functions : nullptr;
}

decltype(&::SetWindowTheme) setWindowThemeFunction() {
    static const auto function = libraryFunction<decltype(&::SetWindowTheme)>(
        loadSystemLibrary(L"uxtheme.dll"), "SetWindowTheme");
    return function;
}

}  // namespace qm::win32
