// Reads a line's bytes as the characters that are to be shown.
//
// A loose byte is one above ASCII that is no half of a double-width character. A device that
// sends the ANSI code page in place of UTF-8 leaves its text so, and that is worth showing: two
// loose bytes in a row are read as one character. A loose byte never joins anything else.
#pragma once

#include "core/engine/buffer/cell_planes.h"

namespace velm {

struct ShownCharacter {
    wchar_t Code = L' ';
    int Cells = 1;
};

// The first column of the character that is shown in `column`.
int ShownCharacterStart(const CellPlanes& line, int column);
// A character must start at `column`.
ShownCharacter ShownCharacterAt(const CellPlanes& line, int column);

// Then a change to one cell may change how the others pair up.
bool HasLooseBytes(const CellPlanes& line);

}  // namespace velm
