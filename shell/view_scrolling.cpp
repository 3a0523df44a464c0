// The view's scroll bars and the mouse wheel.
#include <algorithm>
#include <cstdlib>

#include "core/display/viewport.h"
#include "core/engine/replies/mouse_reports.h"
#include "core/engine/terminal_settings.h"
#include "core/input/keyboard.h"
#include "shell/terminal_lock.h"
#include "shell/terminal_view.h"

namespace velm {
namespace {

std::optional<ScrollCommand> CommandOf(UINT scrollBarCode) {
    switch (scrollBarCode) {
        case SB_LINEUP: return ScrollCommand::Back;
        case SB_LINEDOWN: return ScrollCommand::Forward;
        case SB_PAGEUP: return ScrollCommand::PageBack;
        case SB_PAGEDOWN: return ScrollCommand::PageForward;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: return ScrollCommand::Absolute;
        case SB_TOP: return ScrollCommand::Start;
        case SB_BOTTOM: return ScrollCommand::End;
        default: return std::nullopt;
    }
}

// The message's own position has only 16 bits.
int VerticalTrackPosition(HWND window, UINT messagePosition) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    return GetScrollInfo(window, SB_VERT, &info) ? info.nTrackPos : messagePosition;
}

int LinesOfWheelTurn(int delta) {
    const int notches = std::max(std::abs(delta) / WHEEL_DELTA, 1);
    return notches == 1 && Settings.WheelLines > 0 ? Settings.WheelLines : notches;
}

void PressCursorKey(HWND window, WORD key, int count) {
    HandleKeyDown(window, key, count, MapVirtualKeyA(key, MAPVK_VK_TO_VSC) | kExtendedKey);
    ForgetKeyDown(key);
}

}  // namespace

void CVelm_TerminalView::ApplyScrollOnInputRule() {
    if (Settings.ScrollOnOutputRule && Display.WindowOriginY != 0) {
        ScrollVertical(ScrollCommand::End);
    }
}

void CVelm_TerminalView::OnVScroll(UINT code, UINT position) {
    const TerminalLock lock;
    if (const auto command = CommandOf(code)) {
        ScrollVertical(*command, VerticalTrackPosition(GetSafeHwnd(), position));
    }
}

void CVelm_TerminalView::OnHScroll(UINT code, UINT position) {
    const TerminalLock lock;
    if (const auto command = CommandOf(code)) ScrollHorizontal(*command, position);
}

bool CVelm_TerminalView::OnMouseWheel(UINT /*flags*/, int delta, POINT point) {
    const TerminalLock lock;
    ScreenToClient(GetSafeHwnd(), &point);
    const bool down = delta < 0;
    const MouseButton button = down ? MouseButton::WheelDown : MouseButton::WheelUp;
    if (SendMouseEvent(MouseEvent::Wheel, button, point.x, point.y)) return true;

    const int lines = LinesOfWheelTurn(delta);
    if (WheelSendsCursorKeys()) {
        PressCursorKey(GetSafeHwnd(), down ? VK_DOWN : VK_UP, lines);
    } else {
        for (int line = 0; line < lines; ++line) OnVScroll(down ? SB_LINEDOWN : SB_LINEUP, 0);
    }
    return true;
}

}  // namespace velm
