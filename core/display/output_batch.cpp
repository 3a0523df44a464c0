/*
 * Meters drawing during a batch of output. Once the budget is spent, RepaintPending makes
 * MayDrawNow refuse further work, and EndOutputBatch invalidates the window instead.
 */
#include "core/display/output_batch.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "core/display/caret.h"
#include "core/display/scroll_bars.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/selection/selection_state.h"

namespace velm {
namespace {

constexpr int kDrawingBudget = 1000;

bool InBatch = false;
int BudgetLeft = 0;

// Output is drawn, erased and moved without regard to the highlight.
bool OutputMayDisturbSelection() {
    if (!Modes.SelectionActive) return false;
    const int lastSelected = std::max(Selection.SelectionAnchor.Line, Selection.SelectionEnd.Line);
    // Output can reach a selection that ends at or below the page's start, or the window's top
    // line if that is higher.
    return lastSelected >= Display.PageStart + std::min(Display.WindowOriginY, 0);
}

}  // namespace

bool InOutputBatch() {
    return InBatch;
}

bool SpendDrawingBudget(DrawingCost cost) {
    if (!InBatch) return true;
    BudgetLeft -= static_cast<int>(cost);
    // Fifty text runs at 20 use up the budget exactly; the next one sets the flag.
    if (BudgetLeft < 0) Display.RepaintPending = true;
    return !Display.RepaintPending;
}

void BeginOutputBatch() {
    // WM_PAINT comes only when no other message waits, which under endless output may be never.
    UpdateWindowNow();
    InBatch = true;
    BudgetLeft = kDrawingBudget;
    Display.RepaintPending = OutputMayDisturbSelection();
}

void EndOutputBatch() {
    // Must come first: within a batch, InvalidateClient would merely set the flag again and
    // ShowScrollBars would do nothing.
    InBatch = false;
    if (std::exchange(Display.RepaintPending, false)) InvalidateClient(false);
    ShowScrollBars();
    CatchUpCaret();
}

BatchSuspension::BatchSuspension()
    : wasInBatch_(std::exchange(InBatch, false)),
      repaintWasPending_(std::exchange(Display.RepaintPending, false)) {}

BatchSuspension::~BatchSuspension() {
    InBatch = wasInBatch_;
    Display.RepaintPending = repaintWasPending_;
}

}  // namespace velm
