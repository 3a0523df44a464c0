// Saving and restoring the cursor. The main screen, the alternate screen and the status line each
// have a slot.
#pragma once

namespace velm {

void SaveCursorState();
void RestoreCursorState();

void ResetAllCursorSaves();
// The slots of the screen that is shown and of the status line.
void ResetCursorSaveForScreen();

}  // namespace velm
