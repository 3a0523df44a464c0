// The characters that the DEC special graphics show, for text taken from the screen.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

// The character that the glyph with this code shows; a blank for a code that shows none.
char16_t GlyphShownCharacter(Byte code);

}  // namespace velm
