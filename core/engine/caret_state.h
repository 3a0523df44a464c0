// What the engine decides about the caret.
#pragma once

#include "core/engine/display_state.h"
#include "core/engine/seam/caret.h"

namespace velm {

inline bool IsCursorEnabled() {
    return Display.CursorEnabled;
}

// DECTCEM
inline void SetCursorEnabled(bool enabled) {
    if (!enabled) HideTerminalCaret();
    Display.CursorEnabled = enabled;
}

inline void SetWideCaret(bool wide) {
    Display.WideCaret = wide;
}

}  // namespace velm
