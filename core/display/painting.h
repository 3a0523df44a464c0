// The paint cycle, and marking what it has to paint.
#pragma once

#include <windows.h>

namespace velm {

// All that the view does for WM_PAINT.
void PaintTerminalWindow();

void InvalidateArea(const RECT& area);
// The row of cells whose top edge is at `y`.
void InvalidateRow(int y);

}  // namespace velm
