// The device context that cells are drawn into, and the font and colours that it holds.
#pragma once

#include <windows.h>

#include "core/engine/seam/drawing.h"

namespace velm {

// Only draw_context.cpp writes it.
struct DrawContext {
    HDC DrawDC = nullptr;  // None, the window's, or that of a paint cycle.
    HGDIOBJ DrawDCSavedFont = nullptr;
    bool Painting = false;

    // What DrawDC is set up for.
    CellAttribute CachedCellAttribute;
    bool CachedSelectedFlag = false;
    HFONT CachedFont = nullptr;
    bool DrawReversed = false;
};

inline DrawContext Drawing;

// DrawDC, acquired if there is none.
HDC RequireDrawDC();

// A paint cycle lends its context. Gives the cells that `area` touches.
CellRect BeginPaintCells(HDC paintDC, const RECT& area);
void DetachPaintDC();

}  // namespace velm
