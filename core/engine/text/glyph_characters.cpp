#include "core/engine/text/glyph_characters.h"

#include <string_view>

namespace velm {
namespace {

// From the diamond at '`' to the centred dot at '~'.
constexpr std::u16string_view kShownCharacters = u"◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·";

}  // namespace

char16_t GlyphShownCharacter(Byte code) {
    const auto index = static_cast<std::size_t>(code - kFirstGlyph);
    return code >= kFirstGlyph && index < kShownCharacters.size() ? kShownCharacters[index] : u' ';
}

}  // namespace velm
