// Operating-system commands: the window title and the palette.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void BeginOscString();
void CollectOscString(Byte byte);

}  // namespace velm
