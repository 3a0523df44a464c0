// The DEC locator.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

// DECEFR, DECELR, DECSLE, DECRQLP
void RunLocatorCommand(Byte final);

}  // namespace velm
