// Output from a device gone mad: well-formed control functions in no sensible order.
#pragma once

#include <cstddef>
#include <string>

namespace velm {

// About `size` bytes, the same on every call.
std::string RandomSequences(std::size_t size);

}  // namespace velm
