// Keeps a flood of output fast. Each batch may draw straight into the window for about a
// millisecond; after that it only keeps the books, and the window is painted once, afterwards.
#pragma once

#include "core/engine/display_state.h"

namespace velm {

// Roughly microseconds.
enum class DrawingCost { Fill = 20, TextRun = 20, PixelMove = 200, Paint = 400 };

bool InOutputBatch();
bool SpendDrawingBudget(DrawingCost cost);

// False when the work is to be left out, because the whole window will be repainted.
inline bool MayDrawNow(DrawingCost cost) {
    return !Display.RepaintPending && SpendDrawingBudget(cost);
}

// While it lives, all drawing really happens.
class BatchSuspension {
public:
    BatchSuspension();
    ~BatchSuspension();
    BatchSuspension(const BatchSuspension&) = delete;
    BatchSuspension& operator=(const BatchSuspension&) = delete;

private:
    bool wasInBatch_;
    bool repaintWasPending_;
};

}  // namespace velm
