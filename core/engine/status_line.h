// The status line, and what is kept of the main area while the cursor is there.
#pragma once

namespace velm {

void EnterStatusLine();
// Does nothing while the cursor is in the main area.
void LeaveStatusLine();
void HideStatusLine();

// ResizeTerminal for the device's own requests.
void ResizeAndResetStatusSave(int columns, int rows);

}  // namespace velm
