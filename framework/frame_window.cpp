#include "framework/frame_window.h"

#include <utility>

#include "framework/application.h"
#include "framework/standard_ids.h"
#include "win32/gdi.h"

namespace velm {

void CFrameWnd::SetActiveView(CView* view) {
    activeView_ = view;
    if (view != nullptr) view->OnActivateView();
}

bool CFrameWnd::OnCmdMsg(const MessageKey& key, void* record) {
    if (activeView_ != nullptr && activeView_->OnCmdMsg(key, record)) return true;
    if (CWnd::OnCmdMsg(key, record)) return true;
    return AfxGetApp() != nullptr && AfxGetApp()->OnCmdMsg(key, record);
}

const MessageMap& CFrameWnd::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        on::Message<WM_CREATE>(&CFrameWnd::OnCreate),
        on::Message<WM_SIZE>(&CFrameWnd::OnSize),
        on::Message<WM_SETFOCUS>(&CFrameWnd::OnSetFocus),
    };
    return map;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCTA& creation) {
    creation.style |= WS_CLIPCHILDREN;
    creation.dwExStyle |= WS_EX_CLIENTEDGE;
    return true;
}

void CFrameWnd::PreRegisterClass(WNDCLASSA& windowClass) const {
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
}

bool CFrameWnd::OnCommand(UINT id, UINT code) {
    const bool handled = CWnd::OnCommand(id, code);
    UpdateCommandButtons();
    return handled;
}

void CFrameWnd::PostNcDestroy() {
    activeView_ = nullptr;
    if (AfxGetMainWnd() == this) AfxGetApp()->SetMainWnd(nullptr);
}

void CFrameWnd::RecalcLayout() {
    if (!view_) return;
    const RECT client = ClientRectOf(GetSafeHwnd());
    const int top = GetBarsHeight();
    const int height = client.bottom - top;

    // A view may answer a new size by rounding it and resizing the frame to match: it has the
    // last word. It also keeps its size while the frame has no room for it at all.
    const bool keepSize = sizingView_ || client.right <= 0 || height <= 0;
    const bool wasSizing = std::exchange(sizingView_, true);
    SetWindowPos(view_->GetSafeHwnd(), nullptr, 0, top, client.right, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | (keepSize ? SWP_NOSIZE : 0));
    sizingView_ = wasSizing;
}

int CFrameWnd::OnCreate(const CREATESTRUCTA& creation) {
    auto* context = static_cast<CCreateContext*>(creation.lpCreateParams);
    if (context == nullptr || context->NewViewClass == nullptr) return kCreated;
    view_ = CreateObjectOf<CView>(*context->NewViewClass);
    const bool created = view_ && view_->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {},
                                                GetSafeHwnd(), AFX_IDW_PANE_FIRST, context);
    return created ? kCreated : kCreationRefused;
}

void CFrameWnd::OnSize(UINT type) {
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus() {
    if (activeView_ != nullptr) activeView_->SetFocus();
}

}  // namespace velm
