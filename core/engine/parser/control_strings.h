// The strings that end with ST alone: device-control strings, the user-key definitions among them,
// and those that are ignored (SOS, PM, APC).
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void BeginDcsString();
void BeginIgnoredString();

void CollectDcsString(Byte byte);
void CollectUserKeyDefinitions(Byte byte);
void SkipControlString(Byte byte);

}  // namespace velm
