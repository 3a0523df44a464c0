#include "framework/view.h"

#include "framework/frame_window.h"

namespace velm {

CFrameWnd* CView::GetParentFrame() const {
    return dynamic_cast<CFrameWnd*>(FromHandlePermanent(GetParent(GetSafeHwnd())));
}

bool CView::OnCmdMsg(const MessageKey& key, void* record) {
    return CWnd::OnCmdMsg(key, record) || (document_ && document_->OnCmdMsg(key, record));
}

void CView::UpdateCommandButtons() const {
    if (CFrameWnd* frame = GetParentFrame()) frame->UpdateCommandButtons();
}

void CView::OnActivateView() const {
    // Taking the focus would bring an inactive top-level window to the front.
    if (GetAncestor(GetSafeHwnd(), GA_ROOT) == GetActiveWindow()) SetFocus();
}

const MessageMap& CView::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        on::Message<WM_CREATE>(&CView::OnCreate),
        on::Message<WM_DESTROY>(&CView::OnDestroy),
        on::Message<WM_MOUSEACTIVATE>(&CView::OnMouseActivate),
    };
    return map;
}

void CView::PreRegisterClass(WNDCLASSA& windowClass) const {
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
}

bool CView::OnCommand(UINT id, UINT code) {
    const bool handled = CWnd::OnCommand(id, code);
    UpdateCommandButtons();
    return handled;
}

int CView::OnCreate(const CREATESTRUCTA& creation) {
    const auto* context = static_cast<const CCreateContext*>(creation.lpCreateParams);
    if (context != nullptr) document_ = context->CurrentDoc;
    return kCreated;
}

void CView::OnDestroy() {
    CFrameWnd* frame = GetParentFrame();
    if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
}

LRESULT CView::OnMouseActivate() {
    const LRESULT result = Default();
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
    return result;
}

}  // namespace velm
