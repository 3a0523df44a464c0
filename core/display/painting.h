// The paint cycle, and marking what it has to paint.
#pragma once

#include <windows.h>

namespace velm {

// All that the view does for WM_PAINT.
void PaintTerminalWindow();

void InvalidateArea(const RECT& area);

}  // namespace velm
