// The DEC special graphics, for systems that have no font with them.
#pragma once

#include <windows.h>

#include "core/engine/ascii.h"

namespace velm {

// The character that a text font shows the glyph with; a blank when DrawGlyphShape draws it.
wchar_t GlyphCharacter(Byte code);

// Draws in the context's text colour and leaves the background alone. Lines reach the cell's
// edges, so that they join. Nothing is drawn for a glyph that has a character.
void DrawGlyphShape(HDC dc, Byte code, const RECT& cell, bool bold);

}  // namespace velm
