/*
 * Keeps the page and scroll-back as one ring of lines, and replaces, scrolls or empties it. An
 * absolute line counts from the oldest line, and RingTop turns it into a place in storage, so a
 * full ring scrolls by advancing RingTop rather than by moving the whole text. Allocation copies
 * the newest lines to the start of a new block, and SetPageRows must follow to settle where the
 * page begins. Lines that drop out are counted, and the selection moves up with them.
 */
#include "core/engine/buffer/screen_buffer.h"

#include <algorithm>
#include <utility>

#include "core/engine/buffer/cell_block.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/selection/selection_state.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

constexpr int kMaxCells = 40'000'000;

CellBlock Storage;

int GrantedLines(int columns, int rows) {
    Settings.MaxScrollbackLines = std::clamp(Settings.MaxScrollbackLines, 1, kMaxBufferLines);
    const int wanted = Settings.ScrollbackEnabled ? std::max(Settings.ScrollbackLines, rows) : rows;
    // With 80 columns the cell limit allows 500,000 lines; it also keeps columns * lines within an
    // int.
    return std::clamp(wanted, 1, std::min(Settings.MaxScrollbackLines, kMaxCells / columns));
}

void NoteLinesDropped(int count) {
    Buffer.LinesDropped += count;
    MoveSelectionUp(count);
}

// What was known about positions in the text is void.
void ForgetText() {
    ++Buffer.ClearCount;
    Buffer.PendingRunLength = 0;
    Display.CursorColumn = 0;
    Display.CursorLine = 0;
    Modes.WrapPending = false;
    DropSelection();
    ResetScrollRegion();
}

}  // namespace

bool InitScreenBuffer() {
    // Freeing sets LinesInUse to 0, so the allocation has no old lines to copy.
    FreeScreenBuffer();
    if (!AllocateScreenBuffer(Settings.Columns, Settings.Rows)) return false;
    Modes.StatusRows = 0;
    SetPageRows(std::clamp(Settings.Rows, 1, Buffer.RingLines));
    ForgetText();
    return true;
}

bool AllocateScreenBuffer(int columns, int rows) {
    NoteVerySlowOperation();
    columns = std::clamp(columns, 1, kMaxColumns);
    const int lines = GrantedLines(columns, rows);
    CellBlock block(columns * lines);
    if (!block) return false;

    const CellPlanes cells = block.Cells();
    FillCells(cells, columns * lines, Cell{});
    const int kept = std::min(lines, Display.LinesInUse);
    const int dropped = Display.LinesInUse - kept;
    for (int line = 0; line < kept; ++line) {
        CopyLineStart(cells + line * columns, Buffer.Cells + LineOffset(dropped + line),
                      std::min(columns, Display.ScreenColumns));
    }

    Storage = std::move(block);
    Buffer.Cells = cells;
    Buffer.RingLines = lines;
    Buffer.RingBytes = columns * lines;
    Buffer.RingTop = 0;
    Display.ScreenColumns = columns;
    Display.LinesInUse = kept;
    // This is -4 for the moment when 20 lines are kept under a 24-row page, until SetPageRows sets
    // it again.
    Display.PageStart = kept - Display.ScreenRows;
    SetCurrentLine(0);
    NoteLinesDropped(dropped);
    if (Settings.ScrollbackEnabled) Settings.ScrollbackLines = lines;
    return true;
}

void FreeScreenBuffer() {
    Storage = {};
    Buffer.Cells = {};
    Buffer.CurrentLine = {};
    Buffer.RingLines = 0;
    Buffer.RingBytes = 0;
    Display.ScreenRows = 0;
    Display.LinesInUse = 0;
    Display.PageStart = 0;
}

void SetPageRows(int rows) {
    Display.ScreenRows = rows;
    Display.LinesInUse = std::max(Display.LinesInUse, rows);
    Display.PageStart = Display.LinesInUse - rows;
    Settings.Columns = Display.ScreenColumns;
    Settings.Rows = MainRows();
}

void ResetScreenBuffer() {
    NoteSlowOperation();
    Buffer.RingTop = 0;
    Display.LinesInUse = Display.ScreenRows;
    Display.PageStart = 0;
    FillCells(Buffer.Cells, Buffer.RingBytes, BlankCell());
    ForgetText();
    SetCurrentLine(0);
    ForgetWindowOrigin();
    RepaintAllAndScrollBars();
}

void ScrollIntoScrollback(int count, int bottom) {
    // A larger count would change nothing more, but run round the ring into the rows that stay.
    const int rowsBelow = Display.ScreenRows - 1 - bottom;
    count = std::min(count, Buffer.RingLines - rowsBelow);

    int to = LineOffset(Display.LinesInUse - 1 + count);
    // Copied from the last row upwards, so that no row is overwritten before it has been read.
    for (int row = Display.ScreenRows - 1; row > bottom; --row, to = PrevLineOffset(to)) {
        CopyCells(Buffer.Cells + to, RowAt(row), Display.ScreenColumns);
    }
    for (int line = 0; line < count; ++line, to = PrevLineOffset(to)) {
        FillCells(Buffer.Cells + to, Display.ScreenColumns, BlankCell());
    }
    if (count > Display.ScreenRows) NoteSlowOperation();

    // In a ring of 1000 lines with 998 in use, scrolling by 5 drops the 3 oldest and leaves 1000
    // in use.
    const int dropped = std::max(0, Display.LinesInUse + count - Buffer.RingLines);
    Buffer.RingTop = (Buffer.RingTop + dropped) % Buffer.RingLines;
    Display.LinesInUse += count - dropped;
    Display.PageStart = Display.LinesInUse - Display.ScreenRows;
    NoteLinesDropped(dropped);
    // PageStart or RingTop has moved, so the cursor's row lies elsewhere in storage.
    SetCurrentLine(AbsoluteCursorLine());
}

void LockScreenBuffer() {
    // Without storage RingLines is 0, and LineOffset would divide by it.
    if (++Buffer.LockCount == 1 && Storage) SetCurrentLine(AbsoluteCursorLine());
}

void UnlockScreenBuffer() {
    if (Buffer.LockCount > 0) --Buffer.LockCount;
}

void SetBufferAttribute(CellAttribute attribute) {
    Buffer.BlankAttribute = attribute;
    SetBlankAttribute(attribute);
}

}  // namespace velm
