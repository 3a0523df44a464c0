// The colours in which a cell is shown and in which cells are erased.
#pragma once

#include "core/engine/buffer/cell_attribute.h"
#include "core/engine/color.h"

namespace velm {

struct CellColors {
    Color Text = kBlack;
    Color Background = kBlack;
    bool Reversed = false;

    bool operator==(const CellColors&) const = default;
};

// Selecting a cell reverses it, so a selected reverse cell looks normal.
CellColors ChooseCellColors(CellAttribute attribute, bool selected);

Color ChooseEraseColor(CellAttribute attribute);

}  // namespace velm
