// The module's one application object: it owns the main window and gets the commands that
// nothing else takes.
#pragma once

#include <memory>
#include <string>

#include "framework/command_target.h"
#include "framework/frame_window.h"

namespace velm {

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // Runs when the module is loaded; false refuses the loading.
    virtual bool InitInstance() { return true; }

    CFrameWnd* GetMainWnd() const { return mainWnd_.get(); }
    // The frame is given up when its window is destroyed, and deleted as ModuleScope says.
    void SetMainWnd(std::unique_ptr<CFrameWnd> frame);

private:
    std::unique_ptr<CFrameWnd> mainWnd_;
};

CWinApp* AfxGetApp();
// Null when the application has none.
CFrameWnd* AfxGetMainWnd();

// The top-level window to own a modal box or dialog; null when the thread has none.
HWND GetSafeOwner();

// A box with the application's title as its caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK, HWND owner = GetSafeOwner());

}  // namespace velm
