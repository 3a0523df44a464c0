// The 256 indexed colours and the five colour pairs that are in force.
#pragma once

#include <initializer_list>

#include "core/engine/color.h"

namespace velm {

// Takes the five pairs from the settings.
void InitColorPairs();
void InitColorPalette256();

// The entry of the cube or the grey ramp, as the palette is first built, that lies nearest to
// the colour; of two that lie as near, the lower.
int NearestExtendedColor(Color color);

// An index outside the palette gives entry 0.
Color GetPaletteColor(int index);

// The exchange that reverse screen makes in a set of pairs, and the same for those in force.
void SwapColorPairs(ColorPair& normal, ColorPair& reverse,
                    std::initializer_list<ColorPair*> others);
void SwapScreenColors();

}  // namespace velm
