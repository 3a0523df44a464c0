// Storing characters in cells so that a double-width one always has both of its halves. The cursor
// does not move.
#pragma once

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/selection/url_marking.h"
#include "core/engine/terminal_settings.h"

namespace velm {

// Keeps an edge before `column` from cutting a double-width character in two: blanks both of its
// halves, in the buffer and in the window.
void EraseSplitWideChar(int row, int column);
// The same in the cursor's line.
void EraseSplitWideChar(int column);

// Fills part of a row, leaving no half characters at its edges. The caller draws that part.
void OverwriteCells(int row, int column, int count, Cell cell);

// Moves the cells from `column` on to the right. A double-width character that loses its second
// half over the edge becomes `cutCharacter`.
void PushCellsRight(const CellPlanes& line, int column, int count, Cell cutCharacter);

// The marks let a copy join wrapped lines, and a URL go on past a wrap but not past a line's end.
inline bool KeepsContinuationMarks() {
    return Settings.LineContinuation || UrlsAreMarked();
}

// Marks the cursor's line as the wrapped rest of the one above, while the settings keep such marks.
inline void SetLineContinued(bool continued) {
    if (KeepsContinuationMarks()) {
        Buffer.CurrentLine.SetFlag(0, CellFlag::LineContinued, continued);
    }
}

void WriteCell(Byte character, CellAttribute attribute, bool insert);
// Where only one cell is left, as in a page one column wide, the character leaves a blank.
void WriteWideCell(CharCode code, CellAttribute attribute, bool insert);

// The rest is the part of those two that nearly every character gets by with. `width` is 1 or 2.

// Whether overwriting at the cursor takes no more than JoinPendingRun and StoreCharacter.
inline bool IsPlainOverwrite(int width) {
    const int column = Display.CursorColumn;
    return !Settings.LineContinuation && !UrlsAreMarked() &&
           !Buffer.CurrentLine.IsWideSecondHalf(column) &&
           !Buffer.CurrentLine.IsWideFirstHalf(column + width - 1);
}

inline void JoinPendingRun(int width) {
    if (Buffer.PendingRunLength == 0) Buffer.PendingRunColumn = Display.CursorColumn;
    Buffer.PendingRunLength += width;
}

inline void StoreCharacter(CharCode code, int width, CellAttribute attribute) {
    const CellPlanes line = Buffer.CurrentLine;
    const int column = Display.CursorColumn;
    if (width > 1) line.Put(column, {LeadByteOf(code), attribute.With(CellFlag::WideFirstHalf)});
    line.Put(column + width - 1, {TrailByteOf(code), attribute});
}

}  // namespace velm
