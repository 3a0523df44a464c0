// The caret: the system's while the window is active, else an outline of the cursor's cell.
#pragma once

#include "core/engine/seam/caret.h"

namespace velm {

// For the loss of the focus. RecreateCaret is for its gain.
void DestroyTerminalCaret();

// Brings a caret that is shown to the cursor's present place in the window.
void RepositionCaret();

// An active window also takes the focus.
void SetTerminalActive(bool active);

// Does the RecreateCaret that a batch of output has put off, if any.
void CatchUpCaret();

}  // namespace velm
