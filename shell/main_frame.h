// The window that the host embeds: the toolbar, and the terminal's view below it.
#pragma once

#include "framework/command_bars.h"
#include "shell/my_toolbar.h"

namespace velm {

class CMainFrame : public CXTPFrameWnd {
public:
    static constexpr CRuntimeClass kClass{"CMainFrame", MakeObject<CMainFrame>};
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCTA& creation) override;

private:
    int OnCreate(const CREATESTRUCTA& creation);
    void OnDestroy();
    void OnSize(UINT type);
    void OnRefreshToolBar();

    CMyToolBar toolBar_;
};

}  // namespace velm
