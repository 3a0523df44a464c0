// The two ways in which cells reach the window: the pending run and the redraw of a rectangle.
#pragma once

#include "core/engine/geometry.h"

namespace velm {

// Draws the characters written since the last cursor move as one text output.
void DrawPendingRun();

// Brings the window up to date with the buffer: the pending run, then the pending scroll.
void FlushScreenUpdates();

// Redraws what the window shows of these cells.
void DrawCellRect(CellRect cells);

}  // namespace velm
