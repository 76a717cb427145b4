/*
 * Presents the window to screen readers as an IAccessible object. Questions about the window
 * itself go mostly to the system's standard client object, while its children are simple elements
 * taken from the sink, with ids counted from 1. childIndex checks an id and turns it into a
 * position, and accNavigate and accHitTest turn positions back into ids. Clients may hold
 * references after the window has gone, so detach() must be called before the sink dies; from then
 * on childIndex answers RPC_E_DISCONNECTED. The last two functions announce changes to listeners.
 */
#include "platform/win32/win32_accessible.h"

#include <optional>
#include <string>

#include "platform/port/accessible_navigation.h"
#include "platform/port/accessible_summary.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {
namespace {

// MinGW's import library resolves IID_IAccessible to a code thunk rather than the GUID, so the
// interface's identity is spelled out here.
constexpr IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr IID kIidDispatch = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIidUnknown = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// On success the caller owns the string and frees it with SysFreeString. A null out pointer is
// refused here, so callers such as get_accName need no check of their own.
HRESULT bstr(const std::string& utf8, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = SysAllocString(toUtf16(utf8).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

void setI4(VARIANT* out, long value) {
    // VariantInit frees nothing, which suits an out argument that may be uninitialised.
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
}

std::optional<AccessibleDirection> directionOf(long navdir) {
    switch (navdir) {
        case NAVDIR_UP:
            return AccessibleDirection::Up;
        case NAVDIR_DOWN:
            return AccessibleDirection::Down;
        case NAVDIR_LEFT:
            return AccessibleDirection::Left;
        case NAVDIR_RIGHT:
            return AccessibleDirection::Right;
        case NAVDIR_NEXT:
            return AccessibleDirection::Next;
        case NAVDIR_PREVIOUS:
            return AccessibleDirection::Previous;
        case NAVDIR_FIRSTCHILD:
            return AccessibleDirection::FirstChild;
        case NAVDIR_LASTCHILD:
            return AccessibleDirection::LastChild;
        default:
            // An unknown value is left to accNavigate, which treats it differently for the window
            // and for a child.
            return std::nullopt;
    }
}

bool contains(const Rect& r, long x, long y) {
    // The right and bottom edges are outside: left 10 and width 5 cover x 10 to 14.
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

}  // namespace

WindowAccessible::WindowAccessible(HWND hwnd, WindowSink& sink,
                                   std::function<Rect(const Rect&)> toScreen)
    : hwnd_(hwnd), sink_(&sink), toScreen_(std::move(toScreen)) {}

WindowAccessible::~WindowAccessible() {
    if (standard_) standard_->Release();
}

void WindowAccessible::detach() {
    // Cleared first and for good: standard() creates nothing without a sink, so the object
    // released here is not made again.
    sink_ = nullptr;
    if (standard_) standard_->Release();
    // Keeps the destructor from releasing it a second time.
    standard_ = nullptr;
}

// Builds the value to return from WM_GETOBJECT; wParam must be the one that came with that
// message.
LRESULT WindowAccessible::answer(WPARAM wParam) {
    return LresultFromObject(kIidAccessible, wParam, static_cast<IAccessible*>(this));
}

IAccessible* WindowAccessible::standard() const {
    // Created on first need and then kept. The pointer returned stays owned by this object, so
    // callers must not release it.
    if (!standard_ && sink_)
        CreateStdAccessibleObject(hwnd_, OBJID_CLIENT, kIidAccessible,
                                  reinterpret_cast<void**>(&standard_));
    return standard_;
}

std::vector<AccessibleChild> WindowAccessible::children() const {
    // Asks the sink each time, so the answers follow the current contents.
    return sink_ ? sink_->accessibleChildren() : std::vector<AccessibleChild>{};
}

// Sorts an id into the window itself or a child. When self is set, S_OK also promises that
// standard() is not null, and index is left untouched.
HRESULT WindowAccessible::childIndex(const VARIANT& child, std::size_t& index, bool& self) const {
    if (!sink_) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    self = child.lVal == CHILDID_SELF;
    if (self) return standard() ? S_OK : E_FAIL;
    const std::size_t count = children().size();
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > count) return E_INVALIDARG;
    // Ids start at 1 because 0 is CHILDID_SELF: id 3 is position 2.
    index = static_cast<std::size_t>(child.lVal - 1);
    return S_OK;
}

Rect WindowAccessible::screenRect(const AccessibleChild& child) const {
    return toScreen_(child.bounds);
}

HRESULT WindowAccessible::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    if (IsEqualIID(riid, kIidAccessible) || IsEqualIID(riid, kIidDispatch) ||
        IsEqualIID(riid, kIidUnknown)) {
        *object = static_cast<IAccessible*>(this);
        // The caller receives a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WindowAccessible::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG WindowAccessible::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    // Uses the local copy, because the object and its counter may already be deleted.
    return static_cast<ULONG>(left);
}

// Zero type descriptions agrees with the three methods below: the object cannot be called by name
// through IDispatch.
HRESULT WindowAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
}

HRESULT WindowAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT WindowAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT WindowAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
    return E_NOTIMPL;
}

HRESULT WindowAccessible::get_accParent(IDispatch** parent) {
    IAccessible* std = standard();
    return std ? std->get_accParent(parent) : RPC_E_DISCONNECTED;
}

HRESULT WindowAccessible::get_accChildCount(long* count) {
    if (!count) return E_INVALIDARG;
    if (!sink_) return RPC_E_DISCONNECTED;
    *count = static_cast<long>(children().size());
    return S_OK;
}

// The children are simple elements: their parent answers for them.
HRESULT WindowAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (!dispatch) return E_INVALIDARG;
    *dispatch = nullptr;
    std::size_t index = 0;
    bool self = false;
    if (const HRESULT hr = childIndex(child, index, self); FAILED(hr)) return hr;
    if (self) {
        AddRef();
        *dispatch = this;
        return S_OK;
    }
    // S_FALSE with a null pointer tells the client that the child has no object and is to be
    // queried through this one by its id.
    return S_FALSE;
}

HRESULT WindowAccessible::get_accName(VARIANT child, BSTR* name) {
    // The first function answers for the window, the second for a child given by its zero-based
    // position.
    return answer(
        child, [&](IAccessible& window) { return window.get_accName(child, name); },
        [&](std::size_t index) -> HRESULT { return bstr(children()[index].name, name); });
}

HRESULT WindowAccessible::get_accValue(VARIANT child, BSTR* value) {
    return answer(
        child, [&](IAccessible& window) { return window.get_accValue(child, value); },
        [&](std::size_t index) -> HRESULT {
            const AccessibleChild item = children()[index];
            // Text elements have no value; their content is their name. A bar at 42 percent
            // answers "42%".
            if (item.role != AccessibleRole::ProgressBar) return DISP_E_MEMBERNOTFOUND;
            return bstr(std::to_string(item.percent) + "%", value);
        });
}

// The window's figures, read with its name and role on arriving at it.
HRESULT WindowAccessible::get_accDescription(VARIANT child, BSTR* text) {
    // Built from the children's figures, not asked of the standard object.
    return answerSelfOnly(
        child, [&](IAccessible&) -> HRESULT { return bstr(accessibleSummary(children()), text); });
}

HRESULT WindowAccessible::get_accRole(VARIANT child, VARIANT* role) {
    // Checked here because the child branch writes through the pointer directly.
    if (!role) return E_INVALIDARG;
    return answer(
        child, [&](IAccessible& window) { return window.get_accRole(child, role); },
        [&](std::size_t index) -> HRESULT {
            const bool bar = children()[index].role == AccessibleRole::ProgressBar;
            setI4(role, bar ? ROLE_SYSTEM_PROGRESSBAR : ROLE_SYSTEM_STATICTEXT);
            return S_OK;
        });
}

HRESULT WindowAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_INVALIDARG;
    return answer(
        child, [&](IAccessible& window) { return window.get_accState(child, state); },
        [&](std::size_t index) -> HRESULT {
            const bool visible = children()[index].visible;
            // A hidden child keeps its id and is marked invisible instead of being refused.
            setI4(state, STATE_SYSTEM_READONLY | (visible ? 0 : STATE_SYSTEM_INVISIBLE));
            return S_OK;
        });
}

HRESULT WindowAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return answerSelfOnly(child,
                          [&](IAccessible& window) { return window.get_accHelp(child, help); });
}

HRESULT WindowAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return answerSelfOnly(
        child, [&](IAccessible& window) { return window.get_accHelpTopic(file, child, topic); });
}

HRESULT WindowAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* keys) {
    return answerSelfOnly(
        child, [&](IAccessible& window) { return window.get_accKeyboardShortcut(child, keys); });
}

HRESULT WindowAccessible::get_accFocus(VARIANT* child) {
    // The focus is the standard object's to report; the simple elements play no part in it.
    IAccessible* std = standard();
    return std ? std->get_accFocus(child) : RPC_E_DISCONNECTED;
}

HRESULT WindowAccessible::get_accSelection(VARIANT* children) {
    IAccessible* std = standard();
    return std ? std->get_accSelection(children) : RPC_E_DISCONNECTED;
}

HRESULT WindowAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return answerSelfOnly(
        child, [&](IAccessible& window) { return window.get_accDefaultAction(child, action); });
}

HRESULT WindowAccessible::accSelect(long flags, VARIANT child) {
    return answerSelfOnly(child,
                          [&](IAccessible& window) { return window.accSelect(flags, child); });
}

HRESULT WindowAccessible::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
    // All four are needed, so nothing is written unless every pointer is there.
    if (!left || !top || !width || !height) return E_INVALIDARG;
    return answer(
        child,
        [&](IAccessible& window) { return window.accLocation(left, top, width, height, child); },
        [&](std::size_t index) -> HRESULT {
            const Rect r = screenRect(children()[index]);
            *left = r.left;
            *top = r.top;
            *width = r.width;
            *height = r.height;
            return S_OK;
        });
}

// The window's own neighbours are the standard object's; among the children the rule is the
// platform-free one.
HRESULT WindowAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_INVALIDARG;
    // Leaves an empty result for the returns that reach no element.
    VariantInit(end);
    std::size_t index = 0;
    bool self = false;
    if (const HRESULT hr = childIndex(start, index, self); FAILED(hr)) return hr;
    const std::optional<AccessibleDirection> way = directionOf(direction);
    const bool intoChildren =
        way == AccessibleDirection::FirstChild || way == AccessibleDirection::LastChild;
    // An unknown direction from the window also goes this way, unconverted. childIndex has already
    // made sure that standard() is not null.
    if (self && !intoChildren) return standard()->accNavigate(direction, start, end);
    // Reached with no direction only when the start is a child.
    if (!way) return E_INVALIDARG;
    // An empty start stands for the window itself, from which the first or last child is wanted.
    const std::optional<std::size_t> reached =
        navigateAccessible(children(), self ? std::nullopt : std::optional(index), *way);
    if (!reached) return S_FALSE;
    setI4(end, static_cast<long>(*reached + 1));
    return S_OK;
}

// The bar is a child of ours here, whatever its own window would answer.
HRESULT WindowAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_INVALIDARG;
    if (!sink_) return RPC_E_DISCONNECTED;
    const std::vector<AccessibleChild> all = children();
    // Runs from the last child to the first, so the later one wins where two overlap. Testing
    // before the decrement keeps the unsigned counter from wrapping at zero.
    for (std::size_t i = all.size(); i-- > 0;) {
        if (!contains(screenRect(all[i]), x, y)) continue;
        setI4(child, static_cast<long>(i + 1));
        return S_OK;
    }
    // Tried after the children, since a point on a child lies in the window too.
    RECT window{};
    if (GetWindowRect(hwnd_, &window) && x >= window.left && x < window.right && y >= window.top &&
        y < window.bottom) {
        setI4(child, CHILDID_SELF);
        return S_OK;
    }
    VariantInit(child);
    return S_FALSE;
}

HRESULT WindowAccessible::accDoDefaultAction(VARIANT child) {
    return answerSelfOnly(child,
                          [&](IAccessible& window) { return window.accDoDefaultAction(child); });
}

HRESULT WindowAccessible::put_accName(VARIANT, BSTR) {
    // Names and values follow the sink's data and cannot be set by a client.
    return E_NOTIMPL;
}

HRESULT WindowAccessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

bool accessibilityListening() {
    // Lets a caller skip the work of announcing. A true result does not prove that somebody
    // watches this window.
    return IsWinEventHookInstalled(EVENT_OBJECT_NAMECHANGE) ||
           IsWinEventHookInstalled(EVENT_OBJECT_VALUECHANGE);
}

void notifyAccessibleChange(HWND hwnd, std::size_t index, bool value) {
    NotifyWinEvent(value ? EVENT_OBJECT_VALUECHANGE : EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT,
                   static_cast<LONG>(index + 1));
}

}  // namespace qm::win32
