// Tab stops, and moving the cursor between them.
#pragma once

namespace velm {

// A stop at every eighth column.
void ResetTabStops();
// At the cursor's column.
void SetTabStop();
// TBC: 0 clears the stop at the cursor, 3 all of them.
void ClearTabStop(int selector);

// Past the last stop the cursor goes to the last column, where `wrap` leaves a wrap pending.
void ForwardTab(int count, bool wrap);
void BackwardTab(int count);

}  // namespace velm
