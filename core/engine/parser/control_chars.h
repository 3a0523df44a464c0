// The C0 and C1 control characters.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void ExecuteControlChar(Byte control);

// Whether a C1 byte acts as itself, and not as its C0 counterpart or not at all.
bool EightBitControlsAccepted();

}  // namespace velm
