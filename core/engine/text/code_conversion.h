// Conversions between character codes.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "core/engine/ascii.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/code_tables.h"

namespace velm {

std::optional<std::uint16_t> LookupCodePair(std::uint16_t key, std::span<const CodePair> table);

// Between the Cyrillic code pages. Without both of them the byte passes through.
Byte Recode8Bit(CodePage from, CodePage to, Byte byte);

CharCode JisToShiftJis(CharCode code);
CharCode ShiftJisToJis(CharCode code);
CharCode ShiftJisToEuc(CharCode code);
// Also takes JIS codes: only the low seven bits of each byte count.
CharCode EucToShiftJis(CharCode code);

std::string EncodeUtf8(char16_t codePoint);

// One character of the locale's code page; U+FFFD for a code that is none. Leaves the run-time
// locale set to `locale`.
std::string MultibyteToUtf8(CharCode code, const std::string& locale);

// What UnicodeToLocal has found so far, by code point.
inline constexpr CharCode kLocalCodeUnknown = 0;
inline constexpr CharCode kNoLocalCode = 0xFFFF;
inline std::array<CharCode, std::numeric_limits<char16_t>::max() + 1> LocalCodeCache{};

// Empties the cache if the settings' locale has changed. Call it before each batch of conversions.
void RefreshLocalCodeCache();
// Converts the character and enters it in the cache.
CharCode CacheLocalCode(char16_t codePoint);

// The character in the code page of the settings' locale. Quick for a character seen before.
inline std::optional<CharCode> UnicodeToLocal(char16_t codePoint) {
    CharCode code = LocalCodeCache[codePoint];
    if (code == kLocalCodeUnknown) code = CacheLocalCode(codePoint);
    if (code == kNoLocalCode) return std::nullopt;
    return code;
}

// The special-glyph code that draws the character, if it has one in these categories.
std::optional<Byte> FindSpecialGlyph(char16_t codePoint, Flags<GlyphCategory> categories);

// False for most characters, Chinese ones among them, which then need no search of the table.
inline bool MayHaveSpecialGlyph(char16_t codePoint) {
    return codePoint >= SpecialGlyphTable.front().Key && codePoint <= SpecialGlyphTable.back().Key;
}

// The first entry of the composition table with this base.
std::optional<int> FindComposition(char16_t base);
std::optional<char16_t> ComposePair(int start, char16_t base, char16_t mark);

}  // namespace velm
