// The status line, and what is kept of the main area while the cursor is there.
#pragma once

#include "core/engine/geometry.h"

namespace velm {

// DECSASD
void SelectActiveStatusDisplay();
// DECSSDT
void SelectStatusLineType();

void EnterStatusLine();
// Does nothing while the cursor is in the main area.
void LeaveStatusLine();
void HideStatusLine();

// MoveCursor for a move that may start in the status line: the main area gets its margins back.
void MoveCursorToMainArea(int column, int row);

// Where the main area's cursor waits while the cursor is in the status line.
CellPosition ParkedMainCursor();
// After a resize from the status line: the main area's cursor waits at `cursor`, and its margins
// take the whole main area, as after a resize from within it.
void ParkMainCursorAfterResize(CellPosition cursor);

// ResizeTerminal for the device's own requests.
void ResizeAndResetStatusSave(int columns, int rows);

}  // namespace velm
