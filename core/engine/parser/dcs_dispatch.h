// Finished device-control strings: setting requests and the unit identifier.
#pragma once

#include <string_view>

#include "core/engine/ascii.h"

namespace velm {

void RunDcsString(Byte final, std::string_view text);

}  // namespace velm
