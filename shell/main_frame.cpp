#include "shell/main_frame.h"

#include "core/engine/display_state.h"
#include "core/engine/window_messages.h"
#include "resources/resource.h"
#include "win32/gdi.h"

namespace velm {

const MessageMap& CMainFrame::GetMessageMap() const {
    static const MessageMap map{
        CXTPFrameWnd::GetMessageMap(),
        on::Message<WM_CREATE>(&CMainFrame::OnCreate),
        on::Message<WM_DESTROY>(&CMainFrame::OnDestroy),
        on::Message<WM_SIZE>(&CMainFrame::OnSize),
        on::Message<WM_REFRESH_TOOLBAR>(&CMainFrame::OnRefreshToolBar),
    };
    return map;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCTA& creation) {
    if (!CXTPFrameWnd::PreCreateWindow(creation)) return false;
    creation.hMenu = nullptr;
    return true;
}

int CMainFrame::OnCreate(const CREATESTRUCTA& creation) {
    if (CXTPFrameWnd::OnCreate(creation) == kCreationRefused) return kCreationRefused;
    InitCommandBars();
    CXTPCommandBars::SetPaintTheme(PaintTheme::Flat);
    // The terminal is of use to the host even without its toolbar.
    toolBar_.CreateToolBar(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBRS_TOOLTIPS, *this,
                           AFX_IDW_TOOLBAR);
    toolBar_.LoadToolBar(IDR_MAINFRAME);
    Display.FrameHwnd = GetSafeHwnd();
    return kCreated;
}

// The next terminal starts before its frame is recorded, and must not resize whatever window has
// this handle by then.
void CMainFrame::OnDestroy() {
    Display.FrameHwnd = nullptr;
}

void CMainFrame::OnSize(UINT type) {
    CXTPFrameWnd::OnSize(type);
    HWND bar = toolBar_.GetSafeHwnd();
    if (bar == nullptr) return;
    // Not the message's width: the view may have resized the frame since.
    const SIZE size = toolBar_.CalcDockingLayout(ClientRectOf(GetSafeHwnd()).right);
    MoveWindow(bar, 0, 0, size.cx, size.cy, TRUE);
    InvalidateRect(bar, nullptr, FALSE);
}

void CMainFrame::OnRefreshToolBar() {
    toolBar_.Send(WM_INITIALUPDATE);
}

}  // namespace velm
