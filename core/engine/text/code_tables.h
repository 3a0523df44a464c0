// The character tables. The build generates their contents with tools/make_code_tables.py.
#pragma once

#include <array>
#include <cstdint>

#include "core/engine/ascii.h"

namespace velm {

inline constexpr int kCodePageCount = 4;
inline constexpr int kHighHalfSize = 128;

// [from][to][byte without its high bit]. Each row is one-to-one.
using RecodeRows = Byte[kCodePageCount][kHighHalfSize];
extern const std::array<RecodeRows, kCodePageCount> CodePageRecodeTable;

struct CodePair {
    std::uint16_t Key;
    std::uint16_t Value;
};

// Sorted by key.
extern const std::array<CodePair, 7037> ShiftJisToUnicodeTable;
extern const std::array<CodePair, 7046> UnicodeToShiftJisTable;
// The value's high byte is a GlyphCategory, its low byte the glyph's code.
extern const std::array<CodePair, 128> SpecialGlyphTable;

struct Composition {
    char16_t Composed;
    char16_t Base;
    char16_t Mark;
};

// Sorted by base, then by composed character.
extern const std::array<Composition, 674> CompositionTable;

}  // namespace velm
