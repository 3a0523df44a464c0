/*
 * Paints the window's invalid part, and lets other code mark parts as invalid. Marking counts
 * against the output batch's budget, and is skipped when a full repaint is pending anyway.
 */
#include "core/display/painting.h"

#include "core/display/background/composition.h"
#include "core/display/draw_context.h"
#include "core/display/output_batch.h"
#include "core/display/window_state.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/caret.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// Windows would take a null handle to mean every window on the desktop.
void Invalidate(const RECT* area, bool erase) {
    if (Display.TerminalHwnd) InvalidateRect(Display.TerminalHwnd, area, erase);
}

// Cells paint their own background; only what lies right of them and below them needs a fill.
void FillMargins(const RECT& area) {
    const RECT right{Display.ClientWidth, area.top, area.right, area.bottom};
    const RECT below{area.left, Display.ClientHeight, area.right, area.bottom};
    for (const RECT& margin : {right, below}) {
        // A margin outside the painted area comes out with its edges reversed, which counts as
        // empty.
        if (!IsRectEmpty(&margin)) FillSolid(RequireDrawDC(), margin, Display.VtColors.Back);
    }
}

}  // namespace

void PaintTerminalWindow() {
    RebuildBackground();
    // Without it, a pending repaint or a spent budget would make the drawing functions skip the
    // very cells being painted.
    const BatchSuspension suspension;
    const CaretHider caretHider;
    const ScreenBufferLock lock;
    const PaintDC paint(Display.TerminalHwnd);
    const CellRect cells = BeginPaintCells(paint.get(), paint.Area());
    FillMargins(paint.Area());
    DrawCellRect(cells);
    // Must run before `paint` goes out of scope and ends the device context.
    DetachPaintDC();
}

void InvalidateArea(const RECT& area) {
    if (MayDrawNow(DrawingCost::Fill)) Invalidate(&area, false);
}

void InvalidateRow(int y) {
    InvalidateArea({0, y, Display.ClientWidth, y + Display.CellHeight});
}

void InvalidateLine(int line) {
    if (const auto at = MapCellForDrawing(0, line)) InvalidateRow(at->Y);
}

void InvalidateClient(bool erase) {
    if (InOutputBatch()) {
        Display.RepaintPending = true;
    } else {
        Invalidate(nullptr, erase);
    }
}

void UpdateWindowNow(Urgency urgency) {
    if (urgency == Urgency::Normal && !MayDrawNow(DrawingCost::Paint)) return;
    // Only an urgent call gets here with a repaint pending. Windows has not been told of it yet,
    // so UpdateWindow alone might find nothing to paint.
    if (Display.RepaintPending) Invalidate(nullptr, false);
    if (Display.TerminalHwnd) UpdateWindow(Display.TerminalHwnd);
}

}  // namespace velm
