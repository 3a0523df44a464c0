// The view's context menu and its commands.
#include <algorithm>

#include "core/display/viewport.h"
#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/commands/scrolling.h"
#include "core/engine/replies/replies.h"
#include "core/engine/selection/selection_copy.h"
#include "core/input/paste.h"
#include "core/input/paste_gate.h"
#include "framework/module_state.h"
#include "resources/resource.h"
#include "shell/terminal_lock.h"
#include "shell/terminal_view.h"
#include "win32/owners.h"

namespace velm {
namespace {

bool ComesFromKeyboard(POINT menuPoint) {
    return menuPoint.x == -1 && menuPoint.y == -1;
}

// In screen coordinates, and inside the window even while that shows the scroll-back.
POINT PointBelowCursor(HWND window) {
    const TerminalLock lock;
    const PixelPoint below = CellToPixel(Display.CursorColumn, Display.CursorLine + 1);
    POINT point{std::clamp(below.X, 0, Display.ClientWidth),
                std::clamp(below.Y, 0, Display.ClientHeight)};
    ClientToScreen(window, &point);
    return point;
}

}  // namespace

void CVelm_TerminalView::OnContextMenu(HWND /*window*/, POINT point) {
    const Owner<HMENU, DestroyMenu> menu(
        LoadMenuA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_CONTEXT_MENU)));
    if (!menu) return;
    if (ComesFromKeyboard(point)) point = PointBelowCursor(GetSafeHwnd());
    TrackPopupMenu(GetSubMenu(menu.get(), 0), TPM_RIGHTBUTTON, point.x, point.y, 0, GetSafeHwnd(),
                   nullptr);
}

void CVelm_TerminalView::OnCopy() {
    const TerminalLock lock;
    CopySelectionToClipboard();
}

void CVelm_TerminalView::OnPaste() {
    const TerminalLock lock;
    if (!PasteNeedsConfirm(GetSafeHwnd(), /*singleLine=*/false)) return;
    BeginPaste(GetSafeHwnd(), {.Bracketed = IsBracketedPasteOn()});
    PastePump();
    ApplyScrollOnInputRule();
}

void CVelm_TerminalView::OnClearScreen() {
    const TerminalLock lock;
    {
        const ScreenBufferLock cells;
        ScrollPageIntoScrollback();
        MoveCursor(0, CursorInStatusLine() ? Display.CursorLine : 0);
        FlushScreenUpdates();
        SyncCaretWidth();
    }
    ScrollVertical(ScrollCommand::End);
}

void CVelm_TerminalView::ClearScrollback() {
    const TerminalLock lock;
    const ScreenBufferLock cells;
    ResetScreenBuffer();
}

}  // namespace velm
