// The window that holds a view, and from which commands are routed.
#pragma once

#include <memory>

#include "framework/view.h"
#include "framework/window.h"

namespace velm {

// Create takes a CCreateContext as its parameter. The frame owns the view made from that.
class CFrameWnd : public CWnd {
public:
    CView* GetActiveView() const { return activeView_; }
    // Tells the view, which takes the focus if its top-level window is the active one.
    void SetActiveView(CView* view);

    // The active view, its document, the frame, then the application.
    bool OnCmdMsg(const MessageKey& key, void* record) override;

    // Runs after every command, since the host's message loop leaves no idle time for it.
    virtual void UpdateCommandButtons() {}

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCTA& creation) override;
    void PreRegisterClass(WNDCLASSA& windowClass) const override;
    bool OnCommand(UINT id, UINT code) override;
    void PostNcDestroy() override;

    // The height that bars take at the top of the client area.
    virtual int GetBarsHeight() const { return 0; }
    // Gives the view what the bars leave.
    void RecalcLayout();

    int OnCreate(const CREATESTRUCTA& creation);
    void OnSize(UINT type);
    void OnSetFocus();

private:
    std::unique_ptr<CView> view_;
    CView* activeView_ = nullptr;
    bool sizingView_ = false;
};

}  // namespace velm
