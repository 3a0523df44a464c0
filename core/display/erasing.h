// Emptying parts of the window without drawing their cells.
#pragma once

#include <windows.h>

#include "core/engine/color.h"

namespace velm {

// A picture background takes the place of the colour.
void FillCellArea(const RECT& area, Color color);

}  // namespace velm
