// A row of buttons that issue commands, with tool tips.
#pragma once

#include <vector>

#include "framework/toolbar_images.h"
#include "framework/window.h"

namespace velm {

class CXTPFrameWnd;

// A style for CreateToolBar.
inline constexpr DWORD CBRS_TOOLTIPS = 0x10;

class CXTPToolBar : public CWnd {
public:
    bool CreateToolBar(DWORD style, CXTPFrameWnd& frame, UINT id);
    // Adds the buttons of the toolbar resource, with the images of the bitmap of the same id. A
    // button's tool tip is the string resource of its command.
    bool LoadToolBar(UINT id);

    // The size of the bar when it is docked across so many pixels.
    SIZE CalcDockingLayout(int length) const;
    // Asks the frame's command targets for the state of each button.
    void UpdateButtons();

    // Relays the message to the tool tips.
    void PreTranslateMessage(const MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void AddButton(UINT command);

    CXTPFrameWnd* frame_ = nullptr;
    ToolBarImages images_;
    std::vector<UINT> commands_;
};

}  // namespace velm
