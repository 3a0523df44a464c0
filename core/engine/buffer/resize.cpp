#include "core/engine/buffer/resize.h"

#include <algorithm>

#include "connection/protocol_functions.h"
#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/buffer/tab_stops.h"
#include "core/engine/connection_state.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/selection/selection_state.h"
#include "core/engine/sending/telnet.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

bool ResizeClearsPage() {
    return Settings.TerminalFlags.Has(TerminalFlag::ClearOnResize);
}

// A page that shrinks gives up the rows below the cursor first, and only then scrolls.
int RowsLostAtBottom(int rows, int cursorRow) {
    if (ResizeClearsPage()) return 0;
    return std::max(0, std::min(Display.ScreenRows - rows, LastMainRow() - cursorRow));
}

// The status line is the newest line.
void SwapWithNewestLine(int line) {
    const int newest = Display.LinesInUse - 1;
    if (line != newest) SwapCells(LineAt(line), LineAt(newest), Display.ScreenColumns);
}

// Keeps the main area's cursor, on `cursorRow`, on its text, and the status line as the last row:
// the main area gains and loses rows above it. False, with nothing changed, when memory ran out.
bool ChangePageSize(int columns, int rows, int& cursorRow) {
    const bool hasStatusLine = Modes.StatusRows > 0;
    const int lost = RowsLostAtBottom(rows, cursorRow);
    const int linesFromCursor = Display.ScreenRows - lost - cursorRow;
    // The status line takes the place of the last row that stays: the rows lost are main rows.
    const int lastKept = Display.LinesInUse - 1 - lost;
    if (hasStatusLine) SwapWithNewestLine(lastKept);
    Display.LinesInUse -= lost;
    if (!AllocateScreenBuffer(columns, rows)) {
        Display.LinesInUse += lost;
        if (hasStatusLine) SwapWithNewestLine(lastKept);
        return false;
    }
    const int cursorLine = Display.LinesInUse - linesFromCursor;
    const int lastText = Display.LinesInUse - 1;
    SetPageRows(std::min(rows, Buffer.RingLines));
    // Rows added below the text come above the status line.
    if (hasStatusLine) SwapWithNewestLine(lastText);
    cursorRow = std::max(0, cursorLine - Display.PageStart);
    return true;
}

void FitWindowToPage() {
    int columns = Display.ScreenColumns;
    int lines = Display.ScreenRows;
    if (!Settings.SizeFollowsWindow && !Settings.WindowEqualsTerminal) {
        columns = std::min(Display.WindowColumns, columns);
        lines = std::min(Display.WindowLines, Display.LinesInUse);
    }
    SetCurrentLine(AbsoluteCursorLine());
    ResizeTerminalToWindow(columns, lines);
    // Coming from a page away makes the whole window repaint.
    Display.WindowOriginY = -Display.ScreenRows;
    ResetWindowOrigin();
}

// For when the main area has lost its last row.
void KeepInsideMainArea() {
    Modes.ScrollBottom = std::min(Modes.ScrollBottom, LastMainRow());
    Modes.ScrollTop = std::min(Modes.ScrollTop, Modes.ScrollBottom);
    Display.CursorLine = std::min(Display.CursorLine, LastMainRow());
    SetCurrentLine(AbsoluteCursorLine());
}

bool RemoveStatusRow() {
    Modes.StatusRows = 0;
    --Display.LinesInUse;
    SetPageRows(Display.ScreenRows - 1);
    if (std::max(Selection.SelectionAnchor, Selection.SelectionEnd).Line >= Display.LinesInUse) {
        DropSelection();
    }
    if (!AllocateScreenBuffer(Display.ScreenColumns, Display.ScreenRows)) return false;
    SetPageRows(Display.ScreenRows);
    return true;
}

// Without memory for another row, the page's last one serves, provided that one more remains.
bool AddStatusRow() {
    const int rows = Settings.Rows + 1;
    const bool allocated = AllocateScreenBuffer(Display.ScreenColumns, rows);
    const int granted = allocated ? std::min(rows, Buffer.RingLines) : Display.ScreenRows;
    if (granted <= 1) return false;
    Modes.StatusRows = 1;
    if (!allocated) return false;
    ScrollIntoScrollback(1, Display.ScreenRows - 1);
    SetPageRows(granted);
    return true;
}

}  // namespace

void ResizeTerminal(int columns, int rows) {
    const ScreenBufferLock lock;
    DrawPendingRun();
    columns = std::clamp(columns, 1, kMaxColumns);
    rows = std::min(std::clamp(rows, 1, kMaxBufferLines) + Modes.StatusRows,
                    Settings.MaxScrollbackLines);
    const bool inStatusLine = CursorInStatusLine();
    // From the status line, the main area's cursor waits to be resumed, and moves as it would here.
    CellPosition main =
        inStatusLine ? ParkedMainCursor() : CellPosition{Display.CursorColumn, Display.CursorLine};
    const bool sizeChanges = columns != Display.ScreenColumns || rows != Display.ScreenRows;
    if (sizeChanges && !ChangePageSize(columns, rows, main.Line)) return;

    if (ResizeClearsPage()) {
        Display.CursorColumn = 0;
        Display.CursorLine = 0;
        main = {};
        ScrollIntoScrollback(Display.ScreenRows, Display.ScreenRows - 1);
    }
    main = {std::min(main.Column, LastColumn()), std::min(main.Line, LastMainRow())};
    if (inStatusLine) {
        Display.CursorColumn = std::min(Display.CursorColumn, LastColumn());
        Display.CursorLine = Modes.ScrollTop = Modes.ScrollBottom = Display.ScreenRows - 1;
        ParkMainCursorAfterResize(main);
    } else {
        Display.CursorColumn = main.Column;
        Display.CursorLine = main.Line;
        ResetScrollRegion();
    }
    DropSelection();
    ResetTabStops();
    FitWindowToPage();
    ReportTerminalSize();
}

void ResizeTerminalToWindow(int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (Settings.SizeFollowsWindow &&
        (columns != Display.ScreenColumns || rows != Display.ScreenRows)) {
        ResizeTerminal(columns, rows - Modes.StatusRows);
        columns = Display.ScreenColumns;
        rows = Display.ScreenRows;
    }
    SetWindowCells(std::min(columns, Display.ScreenColumns), std::min(rows, Display.LinesInUse));
}

void ReportTerminalSize() {
    const TermSize size{Display.ScreenColumns, MainRows()};
    if (Connection.Open && Connection.Telnet) UpdateWindowSizeOption(size.columns, size.rows);
    ProtocolSetTermSize(&size);
}

void SetStatusRows(int count) {
    const ScreenBufferLock lock;
    FlushScreenUpdates();
    if (count == Modes.StatusRows) return;
    const bool allocated = count == 0 ? RemoveStatusRow() : AddStatusRow();
    KeepInsideMainArea();
    if (!allocated) return;
    FitWindowToPage();
    MoveCursor(Display.CursorColumn, Display.CursorLine);
}

}  // namespace velm
