/*
 * Switches the cursor between the main area and the status line, the page's last row. On each
 * crossing the cursor of the area being left is parked in Saved and that of the other is resumed.
 * The main area's margins are saved on entry and restored on leaving; in between the scroll region
 * is the status row alone. A resize from the status line rewrites the parked main cursor and
 * margins to fit the new page.
 */
#include "core/engine/buffer/status_line.h"

#include <algorithm>

#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/resize.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/caret_state.h"
#include "core/engine/parser/sequence.h"

namespace velm {
namespace {

enum ActiveDisplay { kMainDisplay, kStatusDisplay };
constexpr int kHostWritableStatusLine = 2;

// The cursor of the area that is not the active one.
struct ParkedCursor {
    int Column = 0;
    int Row = 0;
    bool WrapPending = false;
    bool Enabled = true;
};

struct StatusLineSave {
    ParkedCursor Main;
    ParkedCursor Status;
    int ScrollTop = 0;
    int ScrollBottom = 0;
};

StatusLineSave Saved;

ParkedCursor ParkCursor() {
    return {Display.CursorColumn, Display.CursorLine, Modes.WrapPending, IsCursorEnabled()};
}

// The page may have shrunk since the cursor was parked.
void ResumeCursor(const ParkedCursor& cursor, int row) {
    SetCursorEnabled(cursor.Enabled);
    MoveCursor(std::min(cursor.Column, LastColumn()), row);
    // MoveCursor cancels a pending wrap, so the parked one is put back after it.
    Modes.WrapPending = cursor.WrapPending;
}

bool StatusLineAllowed() {
    return Settings.TerminalFlags.Has(TerminalFlag::StatusLine);
}

}  // namespace

void SelectActiveStatusDisplay() {
    if (!StatusLineAllowed() || Modes.StatusRows == 0) return;
    if (Param(1) == kMainDisplay) LeaveStatusLine();
    // Entering twice would park the status line's cursor as the main one.
    if (Param(1) == kStatusDisplay && !CursorInStatusLine()) EnterStatusLine();
}

void SelectStatusLineType() {
    if (!StatusLineAllowed()) return;
    if (Param(1) < kHostWritableStatusLine) HideStatusLine();
    if (Param(1) == kHostWritableStatusLine) SetStatusRows(1);
}

void EnterStatusLine() {
    Saved.Main = ParkCursor();
    Saved.ScrollTop = Modes.ScrollTop;
    Saved.ScrollBottom = Modes.ScrollBottom;
    Modes.ScrollTop = Modes.ScrollBottom = Display.ScreenRows - 1;
    ResumeCursor(Saved.Status, Display.ScreenRows - 1);
}

void LeaveStatusLine() {
    if (!CursorInStatusLine()) return;
    Saved.Status = ParkCursor();
    // The main area may have lost rows while the cursor was away.
    Modes.ScrollTop = std::min(Saved.ScrollTop, LastMainRow());
    Modes.ScrollBottom = std::min(Saved.ScrollBottom, LastMainRow());
    ResumeCursor(Saved.Main, std::min(Saved.Main.Row, LastMainRow()));
}

void HideStatusLine() {
    const ScreenBufferLock lock;
    LeaveStatusLine();
    // Leaving may just have parked the cursor here, so this comes after it. The next visit starts
    // at column 0 with the cursor enabled.
    Saved.Status = {};
    SetStatusRows(0);
}

void MoveCursorToMainArea(int column, int row) {
    LeaveStatusLine();
    MoveCursor(column, row);
}

CellPosition ParkedMainCursor() {
    return {Saved.Main.Column, Saved.Main.Row};
}

void ParkMainCursorAfterResize(CellPosition cursor) {
    Saved.Main.Column = cursor.Column;
    Saved.Main.Row = cursor.Line;
    Saved.ScrollTop = 0;
    Saved.ScrollBottom = LastMainRow();
}

void ResizeAndResetStatusSave(int columns, int rows) {
    ResizeTerminal(columns, rows);
    Saved.Status.Column = 0;
    ParkMainCursorAfterResize({});
}

}  // namespace velm
