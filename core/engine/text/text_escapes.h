// The escape notations of configuration texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/engine/ascii.h"

namespace velm {

bool IsHexDigit(Byte character);
// 0 for a character that is no hexadecimal digit.
int HexDigitValue(Byte character);
char HexPairValue(Byte high, Byte low);

// "$" and two hexadecimal digits stand for one byte; a missing digit counts as 0.
std::string DecodeHexEscapes(std::string_view text, std::size_t maxLength = std::string::npos);

// \0, \\, \n and \t. Any other backslash stays.
std::string DecodeBackslashEscapes(std::string_view text);

}  // namespace velm
