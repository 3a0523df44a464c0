// Cells are stored as five parallel byte planes, so that a line's text is one plain string.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>

#include "core/engine/ascii.h"
#include "core/engine/buffer/cell_attribute.h"

namespace velm {

// One cell gathered from the planes. The default is a space with the default attribute, so Cell{}
// serves as an eraser.
struct Cell {
    Byte Character = ' ';
    CellAttribute Attribute;
};

// Points at one cell in all five planes, usually the first of a line; indexes count from there.
struct CellPlanes {
    // The order is fixed: operator+ and Put list the planes in this sequence. kCount is the array
    // size and the limit of the loops.
    enum Plane { kCharacter, kAttribute, kSecond, kForeground, kBackground, kCount };

    // Borrowed pointers, null until set. The const methods can write cells because only the
    // pointers are const, not the bytes.
    std::array<Byte*, kCount> Planes{};

    // Indexes shift along: index 2 of line + 5 is column 7.
    CellPlanes operator+(int cells) const {
        return {{Planes[kCharacter] + cells, Planes[kAttribute] + cells, Planes[kSecond] + cells,
                 Planes[kForeground] + cells, Planes[kBackground] + cells}};
    }

    // A double-width character takes two bytes of this text, the lead byte and then the trail
    // byte, one in each cell.
    const Byte* Text() const { return Planes[kCharacter]; }
    Byte CharacterAt(int index) const { return Planes[kCharacter][index]; }
    Flags<CellFlag> BitsAt(int index) const { return Flags<CellFlag>(Planes[kAttribute][index]); }
    bool Has(int index, CellFlag flag) const { return BitsAt(index).Has(flag); }
    bool IsWideFirstHalf(int index) const { return Has(index, CellFlag::WideFirstHalf); }
    // The second half is known only by its left neighbour. Index 0 has none to look at, so the
    // answer there is false, even for planes moved along a line by operator+; ask with the line's
    // first cell as base.
    bool IsWideSecondHalf(int index) const { return index > 0 && IsWideFirstHalf(index - 1); }
    // A line glyph is stored as a letter, which is not the text that it shows.
    bool IsLineGlyph(int index) const { return Has(index, CellFlag::SpecialGlyph); }

    CellAttribute AttributeAt(int index) const {
        return {BitsAt(index), Flags<SecondFlag>(Planes[kSecond][index]),
                Planes[kForeground][index], Planes[kBackground][index]};
    }

    void Put(int index, Cell cell) const {
        // The names are bound by position and must follow the order of the enum.
        const auto [characters, attributes, seconds, foregrounds, backgrounds] = Planes;
        characters[index] = cell.Character;
        attributes[index] = cell.Attribute.Bits.ToBits();
        seconds[index] = cell.Attribute.Second.ToBits();
        foregrounds[index] = cell.Attribute.Foreground;
        backgrounds[index] = cell.Attribute.Background;
    }

    // Touches one bit in the attribute plane; the character, the colours and the other flags stay.
    void SetFlag(int index, CellFlag flag, bool on = true) const {
        Flags<CellFlag> bits = BitsAt(index);
        bits.Set(flag, on);
        Planes[kAttribute][index] = bits.ToBits();
    }
};

// Every plane holds one byte per cell, so a fill is five memsets. A count of 0 does nothing; a
// negative one would turn into a huge size and must not be passed.
inline void FillCells(const CellPlanes& to, int count, Cell cell) {
    std::memset(to.Planes[CellPlanes::kCharacter], cell.Character, count);
    std::memset(to.Planes[CellPlanes::kAttribute], cell.Attribute.Bits.ToBits(), count);
    std::memset(to.Planes[CellPlanes::kSecond], cell.Attribute.Second.ToBits(), count);
    std::memset(to.Planes[CellPlanes::kForeground], cell.Attribute.Foreground, count);
    std::memset(to.Planes[CellPlanes::kBackground], cell.Attribute.Background, count);
}

// The two ranges must not overlap, as memcpy requires; shifts within a line need MoveCells.
inline void CopyCells(const CellPlanes& to, const CellPlanes& from, int count) {
    for (int plane = 0; plane < CellPlanes::kCount; ++plane) {
        std::memcpy(to.Planes[plane], from.Planes[plane], count);
    }
}

// Exchanges the contents in place without a buffer. The ranges must not overlap.
inline void SwapCells(const CellPlanes& a, const CellPlanes& b, int count) {
    for (int plane = 0; plane < CellPlanes::kCount; ++plane) {
        std::swap_ranges(a.Planes[plane], a.Planes[plane] + count, b.Planes[plane]);
    }
}

// Like CopyCells, for ranges that may overlap.
inline void MoveCells(const CellPlanes& to, const CellPlanes& from, int count) {
    for (int plane = 0; plane < CellPlanes::kCount; ++plane) {
        // memmove copies correctly when source and target share cells, as when a line shifts by
        // one column.
        std::memmove(to.Planes[plane], from.Planes[plane], count);
    }
}

}  // namespace velm
