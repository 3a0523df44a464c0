// The status line, and what is kept of the main area while the cursor is there.
#pragma once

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

// The row on which the main area's cursor waits while the cursor is in the status line.
int ParkedMainRow();
// After a resize from the status line: the main area's cursor waits on `row`. Its margins take
// the whole main area where they took it before, which ended on `lastRowBefore`, or where they no
// longer fit; otherwise they stay.
void ParkMainCursorAfterResize(int row, int lastRowBefore);

// ResizeTerminal for the device's own requests.
void ResizeAndResetStatusSave(int columns, int rows);

}  // namespace velm
