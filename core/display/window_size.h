// Keeps the window's size and the terminal's in step, whichever of the two has changed.
#pragma once

#include <windows.h>

#include "core/engine/seam/window.h"

namespace velm {

// All that the view does for WM_SIZE. `sizeType` is the message's SIZE_ code.
void HandleWindowSize(UINT sizeType, Extent client);

// For WM_MOVE.
void RememberWindowPosition();

}  // namespace velm
