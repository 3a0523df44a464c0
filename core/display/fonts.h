// The terminal's fonts, and the cell size that follows from them.
#pragma once

#include <windows.h>

#include "core/engine/buffer/cell_attribute.h"

namespace velm {

// Also sets the cell size.
void CreateTerminalFonts();
void DeleteTerminalFonts();

// Without the special-glyph face, its cells get a text font.
HFONT FontFor(CellAttribute attribute);
bool HasSpecialGlyphFace();
bool IsShownBold(CellAttribute attribute);

// The text face need not have the double-width characters, so they have a font of their own.
HFONT WideFontFor(CellAttribute attribute);
// Centres a character of that font in its two cells.
POINT WideFontOffset();

// Two of its letters fit into one cell.
HFONT SmallFont();

// An advance of one cell for each character of the longest line.
const int* CellDxArray();

// The code page that the cells' bytes are shown in.
UINT TextCodePage();

}  // namespace velm
