/*
 * Moves the cursor and keeps the current line, the pending wrap and the window in step with it.
 */
#include "core/engine/buffer/cursor.h"

#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/caret_state.h"

namespace velm {

void MoveCursor(int column, int row) {
    // The run is drawn on the row in CursorLine, so it must go out before that changes.
    DrawPendingRun();
    if (row != Display.CursorLine) SetCurrentLine(Display.PageStart + row);
    Display.CursorColumn = column;
    Display.CursorLine = row;
    Modes.WrapPending = false;
    FollowCursor();
}

void SyncCaretWidth() {
    SetWideCaret(RowAt(Display.CursorLine).IsWideFirstHalf(Display.CursorColumn));
}

}  // namespace velm
