// Storing characters in cells so that a double-width one always has both of its halves. The cursor
// does not move.
#pragma once

#include "core/engine/redraw.h"
#include "core/engine/screen_buffer.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/url_marking.h"

namespace velm {

// Keeps an edge before `column` from cutting a double-width character in two: blanks both of its
// halves, in the buffer and in the window.
void EraseSplitWideChar(int row, int column);

// The same in the cursor's line, where it is asked for every character written.
inline void EraseSplitWideChar(int column) {
    if (column > 0 && Buffer.CurrentLine.IsWideFirstHalf(column - 1)) [[unlikely]] {
        EraseSplitWideChar(Display.CursorLine, column);
    }
}

// Fills part of a row, leaving no half characters at its edges. The caller draws that part.
void OverwriteCells(int row, int column, int count, Cell cell);

// Moves the cells from `column` on to the right. A double-width character that loses its second
// half over the edge becomes `cutCharacter`.
void PushCellsRight(const CellPlanes& line, int column, int count, Cell cutCharacter);

// Marks the cursor's line as the wrapped rest of the one above, while the settings keep such marks.
inline void SetLineContinued(bool continued) {
    if (Settings.LineContinuation) {
        Buffer.CurrentLine.SetFlag(0, CellFlag::LineContinued, continued);
    }
}

// What WriteCell and WriteWideCell share. `store` puts `Width` cells at the column it is given.
template <int Width, typename Store>
inline void WriteCells(CellAttribute attribute, bool insert, Store store) {
    const int column = Display.CursorColumn;
    if (Settings.LineContinuation && column == 0 &&
        Buffer.CurrentLine.Has(0, CellFlag::LineContinued)) {
        attribute.Bits.Set(CellFlag::LineContinued);
    }
    EraseSplitWideChar(column);
    if (insert) [[unlikely]] {
        FlushScreenUpdates();
        PushCellsRight(Buffer.CurrentLine, column, Width, FullBlank());
    } else {
        EraseSplitWideChar(column + Width);
        if (Buffer.PendingRunLength == 0) Buffer.PendingRunColumn = column;
        Buffer.PendingRunLength += Width;
    }
    store(column, attribute);
    if (UrlsAreMarked()) [[unlikely]] {
        for (int cell = 0; cell < Width; ++cell) MarkUrl(column + cell);
        if (insert && column + Width <= LastColumn()) MarkUrl(column + Width);
    }
    if (insert) [[unlikely]] {
        DrawCellRect({column, Display.CursorLine, LastColumn(), Display.CursorLine});
    }
}

inline void WriteCell(Byte character, CellAttribute attribute, bool insert) {
    WriteCells<1>(attribute, insert, [character](int column, CellAttribute stored) {
        Buffer.CurrentLine.Put(column, {character, stored});
    });
}

// Where only one cell is left, as in a page one column wide, the character leaves a blank.
inline void WriteWideCell(CharCode code, CellAttribute attribute, bool insert) {
    if (Display.CursorColumn == LastColumn()) return WriteCell(' ', attribute, insert);
    WriteCells<2>(attribute, insert, [code](int column, CellAttribute stored) {
        const CellPlanes line = Buffer.CurrentLine;
        line.Put(column, {LeadByteOf(code), stored.With(CellFlag::WideFirstHalf)});
        line.Put(column + 1, {TrailByteOf(code), stored});
    });
}

}  // namespace velm
