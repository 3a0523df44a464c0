#include "framework/window.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "framework/module_state.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr const char* kObjectProperty = "velm.CWnd";
constexpr UINT_PTR kSubclassId = 0;

// What CreateWindowEx carries to the first messages of a window of our own class.
struct Creation {
    CWnd* Object;
    void* Parameter;
};

CREATESTRUCTA& CreateStructOf(LPARAM lParam) {
    return *reinterpret_cast<CREATESTRUCTA*>(lParam);
}

const Creation& CreationOf(LPARAM lParam) {
    return *static_cast<const Creation*>(CreateStructOf(lParam).lpCreateParams);
}

HWND CreateFrom(const CREATESTRUCTA& c, void* parameter) {
    return CreateWindowExA(c.dwExStyle, c.lpszClass, c.lpszName, c.style, c.x, c.y, c.cx, c.cy,
                           c.hwndParent, c.hMenu, c.hInstance, parameter);
}

BOOL CALLBACK SendIfAttached(HWND window, LPARAM context) {
    const MSG& sent = *reinterpret_cast<const MSG*>(context);
    if (const CWnd* object = CWnd::FromHandlePermanent(window)) {
        object->Send(sent.message, sent.wParam, sent.lParam);
    }
    return TRUE;
}

}  // namespace

std::string GetTextOf(HWND window) {
    std::vector<char> text(GetWindowTextLengthA(window) + 1);
    GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

CWnd::~CWnd() {
    if (window_ != nullptr && !subclassed_) {
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    }
    Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    return static_cast<CWnd*>(GetPropA(window, kObjectProperty));
}

bool CWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect,
                  HWND parent, UINT id, void* parameter) {
    const ModuleScope scope;
    CREATESTRUCTA creation{
        .lpCreateParams = parameter,
        .hInstance = AfxGetInstanceHandle(),
        .hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
        .hwndParent = parent,
        .cy = HeightOf(rect),
        .cx = WidthOf(rect),
        .y = rect.top,
        .x = rect.left,
        .style = static_cast<LONG>(style),
        .lpszName = title,
        .lpszClass = className,
        .dwExStyle = 0,
    };
    if (window_ != nullptr || !PreCreateWindow(creation)) return false;
    if (creation.lpszClass != nullptr) {
        return SubclassWindow(CreateFrom(creation, creation.lpCreateParams));
    }
    creation.lpszClass = GetRuntimeClass().Name;
    Creation carried{this, creation.lpCreateParams};
    return RegisterOwnClass() && CreateFrom(creation, &carried) != nullptr;
}

bool CWnd::RegisterOwnClass() const {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnClassProc;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = GetRuntimeClass().Name;
    PreRegisterClass(windowClass);
    return AfxRegisterClass(windowClass);
}

bool CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) return false;
    subclassed_ = true;
    if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        Detach();
    }
    return subclassed_;
}

bool CWnd::Attach(HWND window) {
    if (window_ != nullptr || window == nullptr) return false;
    if (!SetPropA(window, kObjectProperty, this)) return false;
    window_ = window;
    return true;
}

void CWnd::Detach() {
    if (window_ == nullptr) return;
    if (std::exchange(subclassed_, false)) RemoveWindowSubclass(window_, SubclassProc, kSubclassId);
    RemovePropA(std::exchange(window_, nullptr), kObjectProperty);
}

LRESULT CWnd::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return window_ != nullptr ? SendMessageA(window_, message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (window_ == nullptr) return;
    const MSG sent{nullptr, message, wParam, lParam, 0, {}};
    EnumChildWindows(window_, SendIfAttached, reinterpret_cast<LPARAM>(&sent));
}

void CWnd::SetText(const std::string& text) const {
    SetWindowTextA(window_, text.c_str());
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add) const {
    SetWindowLongA(window_, GWL_EXSTYLE, (GetWindowLongA(window_, GWL_EXSTYLE) & ~remove) | add);
}

void CWnd::SetFocus() const {
    if (window_ != nullptr) ::SetFocus(window_);
}

const MessageMap& CWnd::GetMessageMap() const {
    static const MessageMap map{
        CCmdTarget::GetMessageMap(),
        on::Message<WM_COMMAND>(&CWnd::OnCommandMessage),
        on::Message<WM_NOTIFY>(&CWnd::OnNotifyMessage),
        on::Message<WM_NCDESTROY>(&CWnd::OnNcDestroy),
    };
    return map;
}

bool CWnd::OnCommand(UINT id, UINT code) {
    return OnCmdMsg({MessageKey::Kind::Command, id, code}, nullptr);
}

LRESULT CWnd::Default() {
    if (window_ == nullptr) return 0;
    const auto procedure = subclassed_ ? DefSubclassProc : DefWindowProcA;
    return procedure(window_, current_.message, current_.wParam, current_.lParam);
}

LRESULT CALLBACK CWnd::OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE && !CreationOf(lParam).Object->Attach(window)) return FALSE;
    CWnd* object = FromHandlePermanent(window);
    if (object == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    if (message != WM_CREATE) return object->Dispatch(message, wParam, lParam);

    CREATESTRUCTA creation = CreateStructOf(lParam);
    creation.lpCreateParams = CreationOf(lParam).Parameter;
    return object->Dispatch(message, wParam, reinterpret_cast<LPARAM>(&creation));
}

LRESULT CALLBACK CWnd::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR object) {
    return reinterpret_cast<CWnd*>(object)->Dispatch(message, wParam, lParam);
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const ModuleScope scope;
    const MSG outer = std::exchange(current_, {window_, message, wParam, lParam, 0, {}});
    const LRESULT failure = message == WM_CREATE ? kCreationRefused : 0;
    const LRESULT result = EnterModule(failure, [this] { return HandleCurrentMessage(); });
    current_ = outer;
    return result;
}

LRESULT CWnd::HandleCurrentMessage() {
    const auto* entry = GetMessageMap().Find({MessageKey::Kind::Message, current_.message});
    return entry != nullptr ? entry->Handler(*this, current_.wParam, current_.lParam) : Default();
}

LRESULT CWnd::OnCommandMessage(WPARAM wParam, LPARAM lParam) {
    // Without a control, the high word only tells an accelerator from a menu.
    const UINT code = lParam != 0 ? HIWORD(wParam) : MessageKey::kClicked;
    return OnCommand(LOWORD(wParam), code) ? 0 : Default();
}

LRESULT CWnd::OnNotifyMessage(WPARAM, LPARAM lParam) {
    auto* notice = reinterpret_cast<NMHDR*>(lParam);
    const MessageKey key{MessageKey::Kind::Notify, static_cast<UINT>(notice->idFrom), notice->code};
    return OnCmdMsg(key, notice) ? 0 : Default();
}

void CWnd::OnNcDestroy() {
    Default();
    Detach();
    PostNcDestroy();
}

}  // namespace velm
