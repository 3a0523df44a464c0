// Placing the cursor. Callers keep it inside the page.
#pragma once

#include "core/engine/geometry.h"
#include "core/engine/terminal_settings.h"

namespace velm {

inline void FollowCursor() {
    const bool readingScrollback = Settings.ScrollOnOutputRule && Display.WindowOriginY != 0;
    if (!readingScrollback) KeepCursorVisible(Display.CursorColumn, Display.CursorLine);
}

// Past a character just written, which stays in the pending run.
inline void AdvanceCursor(int columns) {
    Display.CursorColumn += columns;
    FollowCursor();
}

// Draws the pending run and cancels a pending wrap.
void MoveCursor(int column, int row);

// Tells the caret whether the cursor stands on a double-width character.
void SyncCaretWidth();

}  // namespace velm
