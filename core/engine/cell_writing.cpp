/*
 * Blanks double-width characters that an edit would cut in two, and fills or shifts cells.
 */
#include "core/engine/cell_writing.h"

namespace velm {

void EraseSplitWideChar(int row, int column) {
    const CellPlanes line = RowAt(row);
    if (column == 0 || !line.IsWideFirstHalf(column - 1)) return;
    FlushScreenUpdates();
    line.Put(column - 1, FullBlank());
    line.Put(column, FullBlank());
    DrawCellRect({column - 1, row, column, row});
}

void OverwriteCells(int row, int column, int count, Cell cell) {
    EraseSplitWideChar(row, column);
    // Both edges are cleared before the fill, while split characters there can still be
    // recognised.
    EraseSplitWideChar(row, column + count);
    FillCells(RowAt(row) + column, count, cell);
}

void PushCellsRight(const CellPlanes& line, int column, int count, Cell cutCharacter) {
    // With 80 columns, column 10 and count 2, 68 cells move and the last 2 fall off.
    MoveCells(line + (column + count), line + column, Display.ScreenColumns - column - count);
    if (line.IsWideFirstHalf(LastColumn())) line.Put(LastColumn(), cutCharacter);
}

}  // namespace velm
