#include "core/engine/buffer/redraw.h"

#include <utility>

#include "core/engine/buffer/character_steps.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/caret.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/selection/selection_state.h"

namespace velm {
namespace {

// Cells that look alike are drawn as one run.
struct Look {
    CellAttribute Attribute;
    bool Selected = false;

    bool operator==(const Look&) const = default;
};

// Draws columns `left` to `right` from the pixel `at` on, and a second half beyond `right` too.
void DrawCells(int row, int left, int right, PixelPoint at) {
    const CellPlanes line = RowAt(row);
    const auto lookAt = [&](int column) {
        return Look{line.AttributeAt(column).With(CellFlag::WideFirstHalf, false),
                    IsCellSelected(column, Display.PageStart + row)};
    };
    for (int start = left, end = left; start <= right; start = end) {
        const Look look = lookAt(start);
        do {
            end += line.IsWideFirstHalf(end) ? 2 : 1;
        } while (end <= right && lookAt(end) == look);
        SelectCellColors(look.Attribute, look.Selected);
        at.X = DrawTextRun(line, start, end - start, at);
    }
}

}  // namespace

void DrawPendingRun() {
    const int length = std::exchange(Buffer.PendingRunLength, 0);
    if (length == 0 || Display.RepaintPending) return;
    const int column = Buffer.PendingRunColumn;
    if (const auto at = MapCellForDrawing(column, Display.CursorLine)) {
        DrawCells(Display.CursorLine, column, column + length - 1, *at);
    }
}

void FlushScreenUpdates() {
    DrawPendingRun();
    ApplyPendingScroll();
}

void DrawCellRect(CellRect cells) {
    if (Display.RepaintPending) return;
    // In the middle of a resize the window can be larger than the buffer.
    const CellRect buffer{0, -Display.PageStart, LastColumn(), Display.ScreenRows - 1};
    cells = Intersection(cells, Intersection(WindowCells(), buffer));
    if (cells.IsEmpty()) return;

    const CaretHider hider;
    for (int row = cells.Top; row <= cells.Bottom && !Display.RepaintPending; ++row) {
        const int left = AlignToCharStart(RowAt(row), cells.Left);
        DrawCells(row, left, cells.Right, CellToPixel(left, row));
    }
}

}  // namespace velm
