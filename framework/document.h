// The data behind a view. It gets the commands that its view leaves.
#pragma once

#include "framework/command_target.h"

namespace velm {

class CDocument : public CCmdTarget {};

}  // namespace velm
