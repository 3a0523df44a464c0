// Conversions between character codes.
#pragma once

#include <optional>

#include "core/engine/ascii.h"
#include "core/engine/terminal_settings.h"

namespace velm {

// Between the Cyrillic code pages. Without both of them the byte passes through.
Byte Recode8Bit(CodePage from, CodePage to, Byte byte);

CharCode JisToShiftJis(CharCode code);
CharCode ShiftJisToJis(CharCode code);
CharCode ShiftJisToEuc(CharCode code);
// Also takes JIS codes: only the low seven bits of each byte count.
CharCode EucToShiftJis(CharCode code);

// The character in the code page of the settings' locale. Quick for a character seen before.
std::optional<CharCode> UnicodeToLocal(char16_t codePoint);

// The special-glyph code that draws the character, if it has one in these categories.
std::optional<Byte> FindSpecialGlyph(char16_t codePoint, Flags<GlyphCategory> categories);

// The first entry of the composition table with this base.
std::optional<int> FindComposition(char16_t base);
std::optional<char16_t> ComposePair(int start, char16_t base, char16_t mark);

}  // namespace velm
