/*
 * Keeps track of the one application object and finds the window that should own a message box.
 * The pointer is set and cleared by the object's constructor and destructor.
 */
#include "framework/application.h"

#include <utility>

#include "framework/module_state.h"
#include "framework/standard_ids.h"

namespace velm {
namespace {

CWinApp* CurrentApp = nullptr;

}  // namespace

CWinApp::CWinApp() {
    CurrentApp = this;
}

CWinApp::~CWinApp() {
    CurrentApp = nullptr;
}

void CWinApp::SetMainWnd(std::unique_ptr<CFrameWnd> frame) {
    // The new frame is in place before the old one is handed over for deletion.
    ModuleScope::DeleteLater(std::exchange(mainWnd_, std::move(frame)));
}

CWinApp* AfxGetApp() {
    return CurrentApp;
}

CFrameWnd* AfxGetMainWnd() {
    return CurrentApp != nullptr ? CurrentApp->GetMainWnd() : nullptr;
}

HWND GetSafeOwner() {
    // Covers only windows of the calling thread.
    if (HWND active = GetActiveWindow()) return active;
    const CFrameWnd* frame = AfxGetMainWnd();
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return nullptr;
    // Picks a popup that is open over the top-level window, so that a new box appears above it.
    return GetLastActivePopup(GetAncestor(frame->GetSafeHwnd(), GA_ROOT));
}

int AfxMessageBox(const std::string& text, UINT type, HWND owner) {
    const std::string title = LoadResourceString(AFX_IDS_APP_TITLE);
    return MessageBoxA(owner, text.c_str(), title.c_str(), type);
}

}  // namespace velm
