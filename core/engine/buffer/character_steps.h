// Moving along a line by whole characters, which are one or two cells wide.
#pragma once

#include "core/engine/buffer/cell_planes.h"

namespace velm {

// The column, or the one before it when it holds the second half of a character.
inline int AlignToCharStart(const CellPlanes& line, int column) {
    return line.IsWideSecondHalf(column) ? column - 1 : column;
}

// Moves `column` by `count` characters, but not off the line. Gives the signed steps made.
// `column` may be the boundary after the last cell.
int StepCharacters(const CellPlanes& line, int& column, int count);

}  // namespace velm
