// The window that fills a frame and shows a document.
#pragma once

#include <memory>

#include "framework/document.h"
#include "framework/window.h"

namespace velm {

class CFrameWnd;

// What a frame is to hold; the parameter of its Create.
struct CCreateContext {
    const CRuntimeClass* NewViewClass = nullptr;
    std::shared_ptr<CDocument> CurrentDoc;
};

class CView : public CWnd {
public:
    // Null once the window has gone.
    CFrameWnd* GetParentFrame() const;

    // The view, then its document.
    bool OnCmdMsg(const MessageKey& key, void* record) override;

    // For a change of state that no command caused: has the frame's buttons show it.
    void UpdateCommandButtons() const;

    // The view has become the active one of its frame.
    void OnActivateView() const;

protected:
    const MessageMap& GetMessageMap() const override;
    void PreRegisterClass(WNDCLASSA& windowClass) const override;
    bool OnCommand(UINT id, UINT code) override;

    int OnCreate(const CREATESTRUCTA& creation);
    void OnDestroy();
    LRESULT OnMouseActivate();

private:
    std::shared_ptr<CDocument> document_;
};

}  // namespace velm
