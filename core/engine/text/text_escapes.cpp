/*
 * Decodes the two escape notations by taking characters off the front of a string view until it is
 * empty. The Take helpers shorten the caller's view, so each one continues where the last stopped.
 */
#include "core/engine/text/text_escapes.h"

#include <optional>

namespace velm {
namespace {

constexpr int kHexBase = 16;
constexpr int kValueOfA = 10;
constexpr ByteRange kUpperHexLetters{'A', 'F'};
constexpr ByteRange kLowerHexLetters{'a', 'f'};

// NUL once the text has run out.
char TakeCharacter(std::string_view& text) {
    if (text.empty()) return '\0';
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

// The high digit is read in its own statement because the order in which arguments are evaluated
// is not fixed. Both characters are consumed even if they are no digits: "$4" at the end of the
// text gives 0x40.
char TakeHexByte(std::string_view& text) {
    const char high = TakeCharacter(text);
    return HexPairValue(high, TakeCharacter(text));
}

std::optional<char> TakeEscapedCharacter(std::string_view& text) {
    const std::string_view before = text;
    switch (TakeCharacter(text)) {
        case '0': return '\0';
        case '\\': return '\\';
        case 'n': return '\n';
        case 't': return '\t';
        // Putting the view back lets the next character be read as ordinary text, so "\q" stays as
        // it is, and so does a backslash at the very end.
        default: text = before; return std::nullopt;
    }
}

}  // namespace

bool IsHexDigit(Byte character) {
    return IsDigit(character) || kUpperHexLetters.Contains(character) ||
           kLowerHexLetters.Contains(character);
}

int HexDigitValue(Byte character) {
    if (IsDigit(character)) return character - '0';
    if (kUpperHexLetters.Contains(character)) return character - 'A' + kValueOfA;
    if (kLowerHexLetters.Contains(character)) return character - 'a' + kValueOfA;
    return 0;
}

char HexPairValue(Byte high, Byte low) {
    return static_cast<char>(HexDigitValue(high) * kHexBase + HexDigitValue(low));
}

// The limit counts decoded bytes, not source characters: with a limit of 1, "$41$42" gives "A" and
// the rest is dropped.
std::string DecodeHexEscapes(std::string_view text, std::size_t maxLength) {
    std::string decoded;
    while (!text.empty() && decoded.size() < maxLength) {
        const char character = TakeCharacter(text);
        decoded += character == '$' ? TakeHexByte(text) : character;
    }
    return decoded;
}

std::string DecodeBackslashEscapes(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const char character = TakeCharacter(text);
        decoded += character == '\\' ? TakeEscapedCharacter(text).value_or('\\') : character;
    }
    return decoded;
}

}  // namespace velm
