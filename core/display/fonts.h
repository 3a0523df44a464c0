// The terminal's fonts, and the cell size that follows from them.
#pragma once

#include <windows.h>

#include "core/engine/cell_attribute.h"

namespace velm {

// Also sets the cell size.
void CreateTerminalFonts();
void DeleteTerminalFonts();

// Without the special-glyph face, its cells get a text font.
HFONT FontFor(CellAttribute attribute);
bool HasSpecialGlyphFace();
bool IsShownBold(CellAttribute attribute);

// The text face need not have the double-width characters, so they have a font of their own.
struct WideFont {
    HFONT Handle = nullptr;
    POINT Offset{};  // Centres a character in its two cells.
};
WideFont WideFontFor(CellAttribute attribute);

}  // namespace velm
