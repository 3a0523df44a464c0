#include "framework/command_bars.h"

#include "win32/gdi.h"

namespace velm {

int CXTPCommandBars::CalcHeight(int length) const {
    int height = 0;
    for (const CXTPToolBar* bar : bars_) height += bar->CalcDockingLayout(length).cy;
    return height;
}

void CXTPCommandBars::UpdateButtons() const {
    for (CXTPToolBar* bar : bars_) bar->UpdateButtons();
}

int CXTPFrameWnd::GetBarsHeight() const {
    return commandBars_.CalcHeight(ClientRectOf(GetSafeHwnd()).right);
}

}  // namespace velm
