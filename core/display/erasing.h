// Emptying parts of the window without drawing their cells.
#pragma once

#include <windows.h>

#include "core/engine/color.h"

namespace velm {

// Draws the window's background into DrawDC.
void FillCellArea(const RECT& area, Color color);

}  // namespace velm
