/*
 * Edits cells in place around the cursor or across whole rows, and draws what has changed.
 * Inserting and shifting right go through OpenGap, deleting and shifting left through CloseGap.
 * Both first blank any double-width character at an edge of the edit, then move cells, fill the
 * space that came free and redraw to the end of the row. Box lines and the alignment pattern
 * overwrite cells without moving others.
 */
#include "core/engine/buffer/cell_editing.h"

#include <algorithm>

#include "core/engine/buffer/cell_writing.h"
#include "core/engine/buffer/redraw.h"

namespace velm {
namespace {

// Letters that the DEC special graphics show as lines. They need the SpecialGlyph flag, without
// which they are plain text.
constexpr Byte kHorizontalLineGlyph = 'q';
constexpr Byte kVerticalLineGlyph = 'x';

// In a row of 80, a gap of 3 at column 10 moves cells 10 to 76 to 13 to 79 and then fills 10 to
// 12. The fill must come last, or it would overwrite cells not yet moved.
void OpenGap(int row, int column, int count, Cell filler, Cell cutCharacter) {
    EraseSplitWideChar(row, column);
    PushCellsRight(RowAt(row), column, count, cutCharacter);
    FillCells(RowAt(row) + column, count, filler);
    DrawCellRect({column, row, LastColumn(), row});
}

// Both ends of the removed part can cut a character, so both are checked before the move. In a row
// of 80, removing 3 cells at column 10 brings 13 to 79 down to 10 and fills 77 to 79.
void CloseGap(int row, int column, int count, Cell filler) {
    EraseSplitWideChar(row, column);
    EraseSplitWideChar(row, column + count);
    const CellPlanes line = RowAt(row);
    MoveCells(line + column, line + (column + count), Display.ScreenColumns - column - count);
    FillCells(line + (Display.ScreenColumns - count), count, filler);
    DrawCellRect({column, row, LastColumn(), row});
}

// At column 75 of 80 at most 5 cells are left, which keeps the moves inside the row.
int LimitedToRestOfLine(int count) {
    return std::min(count, Display.ScreenColumns - Display.CursorColumn);
}

// Empty when the line would lie outside the main area.
CellRect BoxLineCells(BoxSide side, int count) {
    const int column = Display.CursorColumn;
    const int row = Display.CursorLine;
    // The right edge lies left of the left one, which makes the rectangle empty for DrawBoxLine.
    constexpr CellRect kNone{0, 0, -1, -1};
    if (side == BoxSide::Above || side == BoxSide::Below) {
        const int target = side == BoxSide::Above ? row - 1 : row + 1;
        if (target < 0 || target > LastMainRow()) return kNone;
        return {column, target, column + LimitedToRestOfLine(count) - 1, target};
    }
    const int target = side == BoxSide::Right && column < LastColumn() ? column + 1 : column - 1;
    if (target < 0) return kNone;
    // A vertical line starts in the cursor's row and stops at the last row above the status line.
    return {target, row, target, std::min(row + count - 1, LastMainRow())};
}

}  // namespace

void InsertCharacters(int count) {
    Cell cutCharacter = FullBlank();
    // A character cut at the right edge leaves a blank without flags such as underline or reverse.
    cutCharacter.Attribute.Bits = {};
    OpenGap(Display.CursorLine, Display.CursorColumn, LimitedToRestOfLine(count), BlankCell(),
            cutCharacter);
}

void DeleteCharacters(int count) {
    CloseGap(Display.CursorLine, Display.CursorColumn, LimitedToRestOfLine(count), BlankCell());
}

void ShiftPageRight() {
    for (int row = 0; row <= LastMainRow(); ++row) OpenGap(row, 0, 1, Cell{}, FullBlank());
}

void ShiftPageLeft() {
    for (int row = 0; row <= LastMainRow(); ++row) CloseGap(row, 0, 1, Cell{});
}

void DrawBoxLine(CellAttribute attribute, BoxSide side, int count) {
    const CellRect cells = BoxLineCells(side, count);
    if (cells.IsEmpty()) return;
    const bool horizontal = side == BoxSide::Above || side == BoxSide::Below;
    const Cell glyph{horizontal ? kHorizontalLineGlyph : kVerticalLineGlyph,
                     attribute.With(CellFlag::SpecialGlyph)};
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
        // OverwriteCells also clears halves of double-width characters beside the line, which
        // plain filling would leave behind.
        OverwriteCells(row, cells.Left, cells.Right - cells.Left + 1, glyph);
    }
    DrawCellRect(cells);
}

// Fills every main row in the buffer, but draws only the cells that the window shows.
void FillPageForAlignment() {
    FillRows(0, LastMainRow(), {'E', DefaultAttribute});
    DrawCellRect(WindowCells());
}

}  // namespace velm
