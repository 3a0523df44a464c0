#include "core/engine/commands/erasing.h"

#include <algorithm>

#include "core/engine/buffer/cell_writing.h"
#include "core/engine/buffer/character_steps.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/seam/drawing.h"

namespace velm {
namespace {

int FirstRowAbove() {
    return CursorInStatusLine() ? Display.CursorLine : 0;
}
int LastRowBelow() {
    return CursorInStatusLine() ? Display.CursorLine : LastMainRow();
}

CellRect ClippedToMainArea(CellRect cells) {
    cells.Right = std::min(cells.Right, LastColumn());
    cells.Bottom = std::min(cells.Bottom, LastMainRow());
    return cells;
}

// Leaves the drawing of the range itself to the caller.
void EraseCells(int row, int left, int right) {
    OverwriteCells(row, left, right - left + 1, BlankCell());
}

bool IsProtected(const CellPlanes& line, int column) {
    return line.AttributeAt(column).Second.Has(SecondFlag::Protected);
}

// Takes in the whole of a double-width character that an edge would cut.
void EraseAndDrawUnprotected(const CellRect& cells) {
    constexpr Flags<CellFlag> kKept{CellFlag::Bold, CellFlag::Underline, CellFlag::Blink,
                                    CellFlag::Reverse};
    if (cells.IsEmpty()) return;
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
        const CellPlanes line = RowAt(row);
        const int left = AlignToCharStart(line, cells.Left);
        const int right = cells.Right + (line.IsWideFirstHalf(cells.Right) ? 1 : 0);
        for (int column = left; column <= right; ++column) {
            if (IsProtected(line, column)) continue;
            CellAttribute attribute = line.AttributeAt(column);
            attribute.Bits = attribute.Bits.Only(kKept);
            line.Put(column, {' ', attribute});
        }
        DrawCellRect({left, row, right, row});
    }
}

void EraseSplitCharUnlessProtected(int edge) {
    if (!IsProtected(Buffer.CurrentLine, Display.CursorColumn)) EraseSplitWideChar(edge);
}

// An erased line still continues the one above, but the next one no longer continues it.
template <typename Erase>
void EraseKeepingContinuation(int column, int count, Erase erase) {
    const bool continued = Buffer.CurrentLine.Has(0, CellFlag::LineContinued);
    const int row = Display.CursorLine;
    const int right = std::min(column + count - 1, LastColumn());
    if (column > right) return;
    erase(CellRect{column, row, right, row});
    SetLineContinued(continued);
    if (KeepsContinuationMarks() && right == LastColumn() && row + 1 < Display.ScreenRows) {
        RowAt(row + 1).SetFlag(0, CellFlag::LineContinued, false);
    }
}

}  // namespace

void EraseInLine(int column, int count) {
    EraseSplitWideChar(Display.CursorColumn);
    EraseKeepingContinuation(column, count, [](const CellRect& cells) {
        EraseCells(cells.Top, cells.Left, cells.Right);
        EraseCellsOnScreen(cells.Left, cells.Right - cells.Left + 1);
    });
}

void EraseCharacters(int count) {
    const int column = Display.CursorColumn;
    count = std::min(count, Display.ScreenColumns - column);
    OverwriteCells(Display.CursorLine, column, count, BlankCell());
    EraseCellsOnScreen(column, count);
}

void EraseAbove() {
    FillRows(FirstRowAbove(), Display.CursorLine - 1, BlankCell());
    EraseCells(Display.CursorLine, 0, Display.CursorColumn);
    EraseAboveOnScreen(FirstRowAbove());
}

void EraseBelow() {
    EraseCells(Display.CursorLine, Display.CursorColumn, LastColumn());
    FillRows(Display.CursorLine + 1, LastRowBelow(), BlankCell());
    EraseBelowOnScreen(LastRowBelow());
}

void EraseRectangle(CellRect cells) {
    cells = ClippedToMainArea(cells);
    if (cells.IsEmpty()) return;
    for (int row = cells.Top; row <= cells.Bottom; ++row) EraseCells(row, cells.Left, cells.Right);
    DrawCellRect(cells);
}

void SelectiveEraseInLine(int column, int count) {
    EraseSplitCharUnlessProtected(Display.CursorColumn);
    EraseKeepingContinuation(column, count, EraseAndDrawUnprotected);
}

void SelectiveEraseAbove() {
    const int row = Display.CursorLine;
    EraseSplitCharUnlessProtected(Display.CursorColumn + 1);
    EraseAndDrawUnprotected({0, FirstRowAbove(), LastColumn(), row - 1});
    EraseAndDrawUnprotected({0, row, Display.CursorColumn, row});
}

void SelectiveEraseBelow() {
    const int row = Display.CursorLine;
    EraseSplitCharUnlessProtected(Display.CursorColumn);
    EraseAndDrawUnprotected({Display.CursorColumn, row, LastColumn(), row});
    EraseAndDrawUnprotected({0, row + 1, LastColumn(), LastRowBelow()});
}

void SelectiveEraseAll() {
    SelectiveEraseAbove();
    SelectiveEraseBelow();
}

void SelectiveEraseRectangle(CellRect cells) {
    EraseAndDrawUnprotected(ClippedToMainArea(cells));
}

}  // namespace velm
