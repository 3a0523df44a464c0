// What the device may do to the terminal window, and ask about it.
#include "core/display/window_size.h"
#include "core/display/window_state.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/window.h"
#include "core/engine/window_messages.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// The flags make the zero position and size count for nothing, so only the stacking order changes.
void Restack(HWND after) {
    SetWindowPos(Display.TerminalHwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The monitor without its taskbar, in screen coordinates. The nearest monitor is taken, so a
// window that lies off every screen still gets an answer.
RECT WorkArea() {
    MONITORINFO monitor{};
    // GetMonitorInfo requires the size to be filled in before the call.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(Display.TerminalHwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

void DoWindowShowOperation(ShowOperation operation) {
    switch (operation) {
        case ShowOperation::Minimize: ShowWindow(Display.TerminalHwnd, SW_MINIMIZE); break;
        case ShowOperation::Maximize: ShowWindow(Display.TerminalHwnd, SW_SHOWMAXIMIZED); break;
        case ShowOperation::Restore: ShowWindow(Display.TerminalHwnd, SW_RESTORE); break;
        case ShowOperation::Raise: Restack(HWND_TOP); break;
        case ShowOperation::Lower: Restack(HWND_BOTTOM); break;
        case ShowOperation::Repaint: InvalidateClient(false); break;
    }
}

void MoveTerminalWindow(int x, int y) {
    SetWindowPos(Display.TerminalHwnd, nullptr, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Reads the position back from the window, so the settings hold where it really is and not
    // what was asked for.
    RememberWindowPosition();
}

// An extent of zero or less keeps the present one: {0, 600} changes only the height.
void SetWindowSizePixels(Extent size) {
    const Extent present = GetWindowSizePixels();
    SetWindowPos(Display.TerminalHwnd, nullptr, 0, 0, size.Width > 0 ? size.Width : present.Width,
                 size.Height > 0 ? size.Height : present.Height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // With the flag clear, HandleWindowSize fits the terminal to the window and not the window to
    // the terminal.
    TerminalWindow.SizePending = false;
}

// For a minimized window this is the place to which it will return, since the normal rectangle is
// kept while the window is an icon.
PixelPoint GetWindowPosition() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(Display.TerminalHwnd, &placement);
    if (placement.showCmd == SW_SHOWMAXIMIZED) {
        return {placement.ptMaxPosition.x, placement.ptMaxPosition.y};
    }
    return {placement.rcNormalPosition.left, placement.rcNormalPosition.top};
}

Extent GetWindowSizePixels() {
    const RECT outer = WindowRectOf(Display.TerminalHwnd);
    return {WidthOf(outer), HeightOf(outer)};
}

// The borders, title and scroll bars take their share first. With a work area 1920 wide, a window
// of 660, a client area of 640 and cells of 8, (1920 - 20) / 8 gives 237 whole columns.
Extent GetWorkAreaCells() {
    const RECT work = WorkArea();
    const Extent outer = GetWindowSizePixels();
    const RECT client = ClientRectOf(Display.TerminalHwnd);
    return {(WidthOf(work) - (outer.Width - WidthOf(client))) / Display.CellWidth,
            (HeightOf(work) - (outer.Height - HeightOf(client))) / Display.CellHeight};
}

bool IsTerminalIconic() {
    return IsIconic(Display.TerminalHwnd) != FALSE;
}

void SetTerminalWindowText(const std::string& title) {
    SetWindowTextA(Display.TerminalHwnd, title.c_str());
}

// Posting returns at once, and the window handles the loss later in its message loop, not inside
// the caller.
void ReportConnectionLost() {
    PostMessageA(Display.TerminalHwnd, WM_CONNECTION_LOST, 0, 0);
}

}  // namespace velm
