// What a cell holds beside its character.
#pragma once

#include <cstdint>

#include "core/engine/flags.h"

namespace velm {

enum class CellFlag : std::uint8_t {
    Bold = 0x01,
    Underline = 0x02,
    SpecialGlyph = 0x04,
    Blink = 0x08,
    Reverse = 0x10,
    LineContinued = 0x20,  // In column 0: the line is the wrapped rest of the one above.
    Url = 0x40,
    WideFirstHalf = 0x80,  // The second half, in the next cell, has no mark of its own.
};

enum class SecondFlag : std::uint8_t {
    ForegroundSet = 0x01,
    BackgroundSet = 0x02,
    Protected = 0x04,
};

struct CellAttribute {
    Flags<CellFlag> Bits;
    Flags<SecondFlag> Second;
    std::uint8_t Foreground = 0;
    std::uint8_t Background = 0;

    constexpr CellAttribute With(CellFlag flag, bool on = true) const {
        CellAttribute changed = *this;
        changed.Bits.Set(flag, on);
        return changed;
    }

    constexpr bool operator==(const CellAttribute&) const = default;
};

inline constexpr CellAttribute DefaultAttribute{};

constexpr bool CellAttrDiffers(CellAttribute a, CellAttribute b) {
    return a != b;
}

}  // namespace velm
