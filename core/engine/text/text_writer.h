// Writing a decoded character at the cursor: wrapping, special graphics, and moving on.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

// These take characters of the ANSI code page. None of them ends a single shift.
void PutTextChar(Byte character);
void PutDoubleByteChar(CharCode code);

// A decoded character. These two end a single shift, whatever the length of the character.
void PutCodePoint(char16_t codePoint);
// For a character that has no form in the ANSI code page.
void PutUnknownChar();

}  // namespace velm
