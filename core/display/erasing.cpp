/*
 * Erases cells directly on the screen, with the background picture if there is one and else with
 * the erase colour. The public erasing calls reduce their ranges to EraseCells, which uses the
 * attribute last given to SetBlankAttribute. Where a plain fill may differ from what a repaint
 * would show, the area is also invalidated.
 */
#include "core/display/erasing.h"

#include "core/display/background/composition.h"
#include "core/display/cell_text.h"
#include "core/display/draw_context.h"
#include "core/display/output_batch.h"
#include "core/display/painting.h"
#include "core/display/pixel_scrolling.h"
#include "core/display/window_state.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/replies/cell_colors.h"
#include "win32/gdi.h"

namespace velm {
namespace {

CellAttribute EraseAttribute;

void EraseCells(const CellRect& cells) {
    if (!MayDrawNow(DrawingCost::Fill)) return;
    // A scroll still pending has to come first, or it would carry the newly erased pixels along.
    MovePendingRegion();
    const RECT area = VisibleAreaOf(cells);
    if (IsRectEmpty(&area)) return;

    const Color color = ChooseEraseColor(EraseAttribute);
    FillCellArea(area, color);
    // Under some colour settings a blank cell is not shown in the erase colour.
    if (color != ChooseCellColors(BlankCell().Attribute, false).Background) InvalidateArea(area);
}

void EraseLines(int top, int bottom) {
    EraseCells({0, top, LastColumn(), bottom});
}

}  // namespace

void FillCellArea(const RECT& area, Color color) {
    const HDC dc = RequireDrawDC();
    if (!CopyBackground(dc, area)) FillSolid(dc, area, color);
}

void SetBlankAttribute(CellAttribute attribute) {
    EraseAttribute = attribute;
}

void RefreshEraseBrush() {
    // Giving up the context also drops its remembered colours, so the next drawing chooses them
    // anew.
    ReleaseDrawDC();
    InvalidateClient(true);
}

void EraseCellsOnScreen(int column, int count) {
    if (Display.RepaintPending) return;
    const int line = Display.CursorLine;
    EraseCells({column, line, column + count - 1, line});
    // Erasing may split a pair or shift the pairing in the rest of the run, so the whole line is
    // redrawn.
    if (HasLooseBytes(RowAt(line))) InvalidateLine(line);
}

void EraseAboveOnScreen(int topLine) {
    // With the cursor on topLine this range is empty, as its bottom is topLine - 1.
    EraseLines(topLine, Display.CursorLine - 1);
    EraseCellsOnScreen(0, Display.CursorColumn + 1);
}

void EraseBelowOnScreen(int bottomLine) {
    EraseLines(Display.CursorLine + 1, bottomLine);
    // With 80 columns and the cursor in column 10 this is 70 cells, 10 to 79; the cursor's own
    // cell is included.
    EraseCellsOnScreen(Display.CursorColumn, Display.ScreenColumns - Display.CursorColumn);
}

}  // namespace velm
