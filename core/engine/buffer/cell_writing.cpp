/*
 * Stores characters at the cursor, and first blanks any double-width character that an edge of the
 * write would cut. An overwrite is not drawn here: its cells join the pending run, which a later
 * flush shows. An insert flushes that run, shifts the rest of the line and draws it at once.
 */
#include "core/engine/buffer/cell_writing.h"

#include <algorithm>

#include "core/engine/buffer/redraw.h"

namespace velm {
namespace {

void MarkUrls(int first, int last) {
    if (!UrlsAreMarked()) return;
    for (int column = first; column <= last; ++column) MarkUrl(column);
}

void WriteCharacter(CharCode code, int width, CellAttribute attribute, bool insert) {
    const int column = Display.CursorColumn;
    if (column == 0 && Buffer.CurrentLine.Has(0, CellFlag::LineContinued)) {
        // StoreCharacter replaces all flags of the cell, so the mark in column 0 has to be carried
        // over or the line would lose its link to the one above.
        attribute.Bits.Set(CellFlag::LineContinued);
    }
    EraseSplitWideChar(column);
    if (insert) {
        // The pending run is noted by column, so it must be drawn before its cells move.
        FlushScreenUpdates();
        PushCellsRight(Buffer.CurrentLine, column, width, FullBlank());
        StoreCharacter(code, width, attribute);
        MarkUrls(column, std::min(column + 1, LastColumn()));
        DrawCellRect({column, Display.CursorLine, LastColumn(), Display.CursorLine});
    } else {
        // The write may cover just the first half of the next character: a single cell at column 4
        // cuts one that lies in 4 and 5.
        EraseSplitWideChar(column + width);
        JoinPendingRun(width);
        StoreCharacter(code, width, attribute);
        // Marks are set after storing, which would wipe them.
        MarkUrls(column, column + width - 1);
    }
}

}  // namespace

void EraseSplitWideChar(int row, int column) {
    const CellPlanes line = RowAt(row);
    // `column` may be one past the row's end, since only the cell to its left is tested.
    if (!line.IsWideSecondHalf(column)) return;
    FlushScreenUpdates();
    line.Put(column - 1, FullBlank());
    line.Put(column, FullBlank());
    DrawCellRect({column - 1, row, column, row});
}

void EraseSplitWideChar(int column) {
    EraseSplitWideChar(Display.CursorLine, column);
}

void OverwriteCells(int row, int column, int count, Cell cell) {
    EraseSplitWideChar(row, column);
    EraseSplitWideChar(row, column + count);
    FillCells(RowAt(row) + column, count, cell);
}

// Cells pushed over the edge are lost. In a row of 80, a push by 1 takes a character from columns
// 78 and 79 to 79 alone, and that half is replaced.
void PushCellsRight(const CellPlanes& line, int column, int count, Cell cutCharacter) {
    MoveCells(line + (column + count), line + column, Display.ScreenColumns - column - count);
    if (line.IsWideFirstHalf(LastColumn())) line.Put(LastColumn(), cutCharacter);
}

void WriteCell(Byte character, CellAttribute attribute, bool insert) {
    WriteCharacter(character, 1, attribute, insert);
}

void WriteWideCell(CharCode code, CellAttribute attribute, bool insert) {
    // Two halves do not fit into the last column, so a space is written there.
    if (Display.CursorColumn == LastColumn()) return WriteCell(' ', attribute, insert);
    WriteCharacter(code, 2, attribute, insert);
}

}  // namespace velm
