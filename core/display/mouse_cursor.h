// The terminal window's mouse cursor and layered style.
#pragma once

#include <string>

#include "core/engine/terminal_settings.h"

namespace velm {

// "arrow", "ibeam", "cross" or "hand", in any case. Other names change nothing.
void SetMouseCursorByName(const std::string& name);

void ApplyCursorAndAlpha(const TerminalSettings& settings);

}  // namespace velm
