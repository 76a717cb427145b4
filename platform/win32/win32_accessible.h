#pragma once

#include <functional>
#include <vector>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"
// clang-format off
#include <oleacc.h>
// clang-format on

namespace qm::win32 {

// The window as a screen reader sees it: one native object whose simple children are the
// sink's accessible children (child id = index + 1); everything about the window itself comes
// from the system's standard object for its client area, except its description, which holds
// the figures for a screen reader arriving at the window. The figure texts are painted, and
// under Wine the bar's own child window answers neither role nor name, so neither is relied on.
class WindowAccessible final : public IAccessible {
  public:
    // `toScreen` maps a client rectangle in device pixels to screen pixels.
    WindowAccessible(HWND hwnd, WindowSink& sink, std::function<Rect(const Rect&)> toScreen);
    // The window is going away: every later question fails as disconnected.
    void detach();
    // The answer to WM_GETOBJECT for the client area.
    LRESULT answer(WPARAM wParam);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  private:
    ~WindowAccessible();
    // The standard object, made on first use.
    IAccessible* standard() const;
    std::vector<AccessibleChild> children() const;
    // The index of a simple child named by `child`; none for the window itself or a bad id.
    HRESULT childIndex(const VARIANT& child, std::size_t& index, bool& self) const;
    // Answers for the window itself through the standard object and for a simple child through
    // `own(index)`; a bad id or a closed window gets the error.
    template <typename Standard, typename Own>
    HRESULT answer(const VARIANT& child, Standard&& standardAnswer, Own&& own) const {
        std::size_t index = 0;
        bool self = false;
        if (const HRESULT hr = childIndex(child, index, self); FAILED(hr)) return hr;
        return self ? standardAnswer(*standard()) : own(index);
    }
    // A member only the window itself has.
    template <typename Standard>
    HRESULT answerSelfOnly(const VARIANT& child, Standard&& standardAnswer) const {
        return answer(child, standardAnswer,
                      [](std::size_t) -> HRESULT { return DISP_E_MEMBERNOTFOUND; });
    }
    Rect screenRect(const AccessibleChild& child) const;

    LONG references_ = 1;
    HWND hwnd_;
    WindowSink* sink_;
    std::function<Rect(const Rect&)> toScreen_;
    mutable IAccessible* standard_ = nullptr;
};

// Whether any program listens for the window's change notices.
bool accessibilityListening();
// Tells listeners that the child at this index of the sink's children changed.
void notifyAccessibleChange(HWND hwnd, std::size_t index, bool value);

}  // namespace qm::win32
