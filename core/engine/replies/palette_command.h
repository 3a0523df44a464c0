// OSC 4: the device asks for a palette entry or sets it.
#pragma once

#include <optional>
#include <string_view>

#include "core/engine/color.h"

namespace velm {

// One pair of index and colour text.
void RunPaletteCommand(int index, std::string_view text);

std::optional<Color> ParseColourSpec(std::string_view text);

}  // namespace velm
