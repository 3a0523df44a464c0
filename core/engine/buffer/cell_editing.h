// Moving cells sideways, and filling them with patterns. Pending screen updates must have been
// flushed.
#pragma once

#include "core/engine/buffer/cell_attribute.h"

namespace velm {

void InsertCharacters(int count);
void DeleteCharacters(int count);

// These move every row above the status line by one column.
void ShiftPageRight();
void ShiftPageLeft();

// Draws a line of `count` cells beside the cursor.
enum class BoxSide { Above = 3, Below, Left, Right };
void DrawBoxLine(CellAttribute attribute, BoxSide side, int count);

void FillPageForAlignment();

}  // namespace velm
