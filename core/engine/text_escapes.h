// The escape notations of configuration texts.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

// 0 for a character that is no hexadecimal digit.
int HexDigitValue(Byte character);

}  // namespace velm
