#include "tools/windowless/page_text.h"

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/text/code_conversion.h"
#include "core/engine/text/glyph_characters.h"

namespace velm {

std::string RowText(int row) {
    const ScreenBufferLock lock;
    const CellPlanes line = RowAt(row);
    std::string text;
    for (int column = 0; column <= LastColumn(); ++column) {
        if (line.Has(column, CellFlag::SpecialGlyph)) {
            text += EncodeUtf8(GlyphShownCharacter(line.CharacterAt(column)));
            continue;
        }
        CharCode code = line.CharacterAt(column);
        if (line.IsWideFirstHalf(column)) code = MakeCharCode(code, line.CharacterAt(++column));
        const bool isControl = code < ' ' || code == kDel;
        text += isControl ? "\uFFFD" : MultibyteToUtf8(code, Settings.Locale);
    }
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::vector<std::string> RowTexts(int first, int last) {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(RowText(row));
    return rows;
}

}  // namespace velm
