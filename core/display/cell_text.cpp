/*
 * Groups the bytes of a line into characters of one or two cells and decodes them with the text
 * code page. Proper double-width characters follow the line's own marks, while loose bytes are
 * paired from the start of their run. Callers find a start with ShownCharacterStart before they
 * decode there.
 */
#include "core/display/cell_text.h"

#include <windows.h>

#include "core/display/fonts.h"
#include "core/engine/buffer/character_steps.h"
#include "core/engine/display_state.h"

namespace velm {
namespace {

bool IsLoose(const CellPlanes& line, int column) {
    return HasHighBit(line.CharacterAt(column)) && !line.IsWideFirstHalf(column) &&
           !line.IsWideSecondHalf(column);
}

int CellsOfCharacterAt(const CellPlanes& line, int column) {
    // Tested first, as the pairing below looks at the next column.
    if (column == LastColumn()) return 1;
    const bool pair = line.IsWideFirstHalf(column) ||
                      (IsLoose(line, column) && IsLoose(line, column + 1) &&
                       IsDBCSLeadByteEx(TextCodePage(), line.CharacterAt(column)));
    return pair ? 2 : 1;
}

wchar_t Decode(const Byte* bytes, int length) {
    if (!HasHighBit(*bytes)) return *bytes;
    // Room for one unit: a character that needs more fails to convert and shows as a question
    // mark, like an invalid one.
    wchar_t code = 0;
    const int count = MultiByteToWideChar(TextCodePage(), MB_ERR_INVALID_CHARS,
                                          reinterpret_cast<const char*>(bytes), length, &code, 1);
    return count == 1 ? code : L'?';
}

}  // namespace

int ShownCharacterStart(const CellPlanes& line, int column) {
    if (!IsLoose(line, column)) return AlignToCharStart(line, column);
    // Pairing depends on where the run began. If columns 3 to 6 are loose and pair up, the steps
    // go 3, 5, 7, so column 4 belongs to the character at 3.
    int start = column;
    while (start > 0 && IsLoose(line, start - 1)) --start;
    for (int next = start; next <= column; next += CellsOfCharacterAt(line, next)) start = next;
    return start;
}

ShownCharacter ShownCharacterAt(const CellPlanes& line, int column) {
    const int cells = CellsOfCharacterAt(line, column);
    return {Decode(line.Text() + column, cells), cells};
}

bool HasLooseBytes(const CellPlanes& line) {
    for (int column = 0; column < Display.ScreenColumns; ++column) {
        if (IsLoose(line, column)) return true;
    }
    return false;
}

}  // namespace velm
