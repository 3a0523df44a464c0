// Erasing cells. The selective forms spare protected cells, and keep the colours and rendition of
// the others. Ranges are clipped to the page; pending screen updates must have been flushed.
#pragma once

#include "core/engine/geometry.h"

namespace velm {

void EraseInLine(int column, int count);
void EraseCharacters(int count);
// Both include the cursor's cell, and reach the status line only from inside it.
void EraseAbove();
void EraseBelow();
void EraseRectangle(CellRect cells);

void SelectiveEraseInLine(int column, int count);
void SelectiveEraseAbove();
void SelectiveEraseBelow();
void SelectiveEraseAll();
void SelectiveEraseRectangle(CellRect cells);

}  // namespace velm
