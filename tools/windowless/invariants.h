// What must hold of the engine's records whenever it is not running.
#pragma once

#include <string_view>

namespace velm {

// The first rule that is broken; empty when all hold.
std::string_view BrokenInvariant();

}  // namespace velm
