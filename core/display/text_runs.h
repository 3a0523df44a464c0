// Drawing a run of cells that look alike.
#pragma once

#include <windows.h>

#include "core/engine/buffer/cell_planes.h"

namespace velm {

struct TextRun {
    CellPlanes Line;
    int Column = 0;
    int Count = 0;
    CellAttribute Attribute;
};

// Draws into any context, in the font and colours that it holds. The run starts at the top-left
// corner of `area` and is clipped to it. Unless `opaque`, the background shows through.
void DrawRunInto(HDC dc, const TextRun& run, const RECT& area, bool opaque);

}  // namespace velm
