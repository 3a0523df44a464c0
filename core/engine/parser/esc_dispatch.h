// What each escape sequence does.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void RunEscFinal(Byte final);

}  // namespace velm
