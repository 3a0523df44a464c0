// The modifier keys as they are held right now. IsAltDown, IsCtrlDown and IsShiftDown are
// declared in the engine's seam.
#pragma once

#include "core/engine/seam/input.h"
#include "core/engine/terminal_settings.h"

namespace velm {

bool IsMetaKeyDown(MetaKey kind);

}  // namespace velm
