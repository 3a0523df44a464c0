// Shows received bytes as they are, for finding out what a device really sends.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void ShowByteForDebug(Byte byte);

}  // namespace velm
