// Shows a scroll by moving the window's pixels, so that only the uncovered cells are painted.
#pragma once

#include "core/engine/geometry.h"

namespace velm {

// Moves what the window shows of `cells` right and down, within their own bounds.
void ScrollOrInvalidate(const CellRect& cells, int columns, int lines);

// Carries out the region scroll that is pending, if any.
void MovePendingRegion();

}  // namespace velm
