// Keeps the window's highlight in step with the selection.
#pragma once

namespace velm {

// Redraws only the cells that the move from SelectionDrawnEnd to SelectionEnd can have changed.
void RedrawSelectionChange();

}  // namespace velm
