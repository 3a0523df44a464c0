#include "framework/toolbar.h"

#include <optional>
#include <span>
#include <string>

#include "framework/command_bars.h"
#include "framework/controls.h"
#include "framework/module_state.h"
#include "framework/standard_ids.h"

namespace velm {
namespace {

constexpr WORD kResourceVersion = 1;
constexpr int kMarginBelow = 2;

// A toolbar resource begins with this; a command id for each entry follows.
struct ResourceHeader {
    WORD Version;
    WORD ImageWidth;
    WORD ImageHeight;
    WORD EntryCount;
};

struct ToolBarResource {
    SIZE ImageSize;
    std::span<const WORD> Entries;
};

std::optional<ToolBarResource> LoadToolBarResource(UINT id) {
    HINSTANCE module = AfxGetInstanceHandle();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(AFX_RT_TOOLBAR));
    if (found == nullptr) return std::nullopt;
    const auto* header =
        static_cast<const ResourceHeader*>(LockResource(LoadResource(module, found)));
    if (header == nullptr || header->Version != kResourceVersion) return std::nullopt;
    return ToolBarResource{{header->ImageWidth, header->ImageHeight},
                           {reinterpret_cast<const WORD*>(header + 1), header->EntryCount}};
}

DWORD ControlStyleFor(DWORD barStyle) {
    DWORD style = (barStyle & ~CBRS_TOOLTIPS) | TBSTYLE_LIST | CCS_NODIVIDER | CCS_NORESIZE;
    if ((barStyle & CBRS_TOOLTIPS) != 0) style |= TBSTYLE_TOOLTIPS;
    if (CXTPCommandBars::GetPaintTheme() == PaintTheme::Flat) style |= TBSTYLE_FLAT;
    return style;
}

}  // namespace

bool CXTPToolBar::CreateToolBar(DWORD style, CXTPFrameWnd& frame, UINT id) {
    RegisterCommonControls();
    if (!Create(TOOLBARCLASSNAMEA, nullptr, ControlStyleFor(style), {}, frame.GetSafeHwnd(), id)) {
        return false;
    }
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // With this the buttons' texts are not drawn, but shown as their tool tips.
    Send(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    commands_.clear();
    frame_ = &frame;
    frame.GetCommandBars().Add(*this);
    return true;
}

bool CXTPToolBar::LoadToolBar(UINT id) {
    const std::optional<ToolBarResource> resource = LoadToolBarResource(id);
    if (!resource) return false;
    images_ = LoadToolBarImages(id, resource->ImageSize);
    Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.Enabled.get()));
    Send(TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.Disabled.get()));
    for (const WORD command : resource->Entries) AddButton(command);
    return images_.Enabled != nullptr;
}

void CXTPToolBar::AddButton(UINT command) {
    const std::string tip = LoadResourceString(command);
    TBBUTTON button{};
    if (command == ID_SEPARATOR) {
        button.fsStyle = BTNS_SEP;
    } else {
        button.iBitmap = static_cast<int>(commands_.size());
        button.idCommand = static_cast<int>(command);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
        button.iString = reinterpret_cast<INT_PTR>(tip.c_str());
        commands_.push_back(command);
    }
    Send(TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
}

SIZE CXTPToolBar::CalcDockingLayout(int length) const {
    RECT button{};
    Send(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
    return {length, button.bottom + kMarginBelow};
}

void CXTPToolBar::UpdateButtons() {
    for (const UINT command : commands_) {
        Send(TB_ENABLEBUTTON, command, frame_->IsCommandEnabled(command));
    }
}

void CXTPToolBar::PreTranslateMessage(const MSG& message) {
    if (auto* tips = reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS))) {
        SendMessageA(tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
    }
}

const MessageMap& CXTPToolBar::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        on::Message<WM_INITIALUPDATE>(&CXTPToolBar::UpdateButtons),
    };
    return map;
}

}  // namespace velm
