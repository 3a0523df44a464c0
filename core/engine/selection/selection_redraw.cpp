#include "core/engine/selection/selection_redraw.h"

#include <algorithm>
#include <utility>

#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/caret.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/selection/selection_state.h"

namespace velm {
namespace {

std::pair<int, int> MinMaxOfThree(int a, int b, int c) {
    return std::minmax({a, b, c});
}

// Between two column boundaries, on the absolute lines `top` to `bottom`.
void RedrawBlock(int left, int right, int top, int bottom) {
    const CellRect cells{left, top - Display.PageStart, right - 1, bottom - Display.PageStart};
    if (!cells.IsEmpty()) DrawCellRect(cells);
}

void RedrawBox(CellPosition a, CellPosition b, CellPosition c) {
    const auto [left, right] = MinMaxOfThree(a.Column, b.Column, c.Column);
    const auto [top, bottom] = MinMaxOfThree(a.Line, b.Line, c.Line);
    RedrawBlock(left, right, top, bottom);
}

void RedrawStream(CellPosition from, CellPosition to) {
    if (from.Line == to.Line) return RedrawBlock(from.Column, to.Column, from.Line, to.Line);
    RedrawBlock(from.Column, Display.ScreenColumns, from.Line, from.Line);
    RedrawBlock(0, Display.ScreenColumns, from.Line + 1, to.Line - 1);
    RedrawBlock(0, to.Column, to.Line, to.Line);
}

}  // namespace

void RedrawSelectionChange() {
    const CellPosition end = Selection.SelectionEnd;
    const CellPosition drawnEnd = std::exchange(Selection.SelectionDrawnEnd, end);
    if (drawnEnd == end) return;

    const ScreenBufferLock lock;
    const CaretHider caret;
    AcquireDrawDC();
    if (Selection.SelectionBoxMode) {
        RedrawBox(Selection.SelectionAnchor, drawnEnd, end);
    } else {
        RedrawStream(std::min(drawnEnd, end), std::max(drawnEnd, end));
    }
    ReleaseDrawDC();
}

}  // namespace velm
