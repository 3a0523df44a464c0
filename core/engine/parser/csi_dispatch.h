// What each control sequence does.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void RunCsiFinal(Byte final);

}  // namespace velm
