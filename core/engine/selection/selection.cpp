#include "core/engine/selection/selection.h"

#include <algorithm>
#include <utility>

#include "core/engine/buffer/character_steps.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/caret.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/selection/selection_copy.h"
#include "core/engine/selection/selection_redraw.h"
#include "core/engine/selection/selection_state.h"
#include "core/engine/selection/words.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

// Far outside any window, yet with room to add a line number.
constexpr int kFarthestPixel = 1 << 30;

CellHit AbsoluteHit(int x, int y) {
    CellHit hit =
        PixelToCell(std::min(x, kFarthestPixel), std::clamp(y, -kFarthestPixel, kFarthestPixel));
    hit.Line += Display.PageStart;
    return hit;
}

// The side of the character that is nearer to the point.
CellPosition NearestBoundary(CellPosition cell, bool rightHalf) {
    if (cell.Column == Display.ScreenColumns) return cell;
    const CellPlanes line = LineAt(cell.Line);
    const bool secondHalf = line.IsWideSecondHalf(cell.Column);
    if (secondHalf || (rightHalf && !line.IsWideFirstHalf(cell.Column))) ++cell.Column;
    return cell;
}

// Any paint since a Shift+click may have shown part of its change, so only a full one is sure.
void RepaintAfterShiftClick() {
    if (std::exchange(Selection.SelectionEndMoved, false)) InvalidateClient(true);
}

void MoveEndTo(CellPosition end) {
    Selection.SelectionEnd = end;
    RedrawSelectionChange();
}

// Takes the selection off the window, in the shape that it was drawn in, and leaves an empty one.
void CollapseTo(CellPosition anchor) {
    MoveEndTo(Selection.SelectionAnchor);
    Selection.SelectionAnchor = Selection.SelectionEnd = Selection.SelectionDrawnEnd = anchor;
}

void BeginSelectionAt(CellPosition anchor, bool box) {
    CollapseTo(anchor);
    RepaintAfterShiftClick();
    Selection.SelectionBoxMode = box;
    Selection.SelectionAnchored = true;
    Modes.SelectionActive = true;
}

void SelectOrigin(CellPosition start, CellPosition end) {
    BeginSelectionAt(start, false);
    Selection.SelectionOriginStart = start;
    Selection.SelectionOriginEnd = end;
    MoveEndTo(end);
}

// A drag that turns round is anchored at the other side of the word or line that it began with.
void KeepOriginSelected(bool forwards) {
    CellPosition nearSide = Selection.SelectionOriginStart;
    CellPosition farSide = Selection.SelectionOriginEnd;
    if (forwards) std::swap(nearSide, farSide);
    if (Selection.SelectionAnchor == nearSide) CollapseTo(farSide);
}

// The end of the word that the last selected character belongs to.
CellPosition WidenToWordEnd(CellPosition end) {
    CellPosition last = end;
    if (end != Selection.SelectionAnchor || end.Column == Display.ScreenColumns) {
        StepCharacters(LineAt(end.Line), last.Column, -1);
    }
    return CharacterRun(last, RunReach::OneLine).EndFrom(end);
}

CellPosition WidenToWordStart(CellPosition start) {
    if (start.Column == Display.ScreenColumns) return start;
    return CharacterRun(start, RunReach::OneLine).StartFrom(start);
}

CellPosition WidenToUnit(CellPosition end, SelectionUnit unit) {
    const bool forwards = end >= Selection.SelectionAnchor;
    KeepOriginSelected(forwards);
    if (unit == SelectionUnit::Line) return {forwards ? Display.ScreenColumns : 0, end.Line};
    return forwards ? WidenToWordEnd(end) : WidenToWordStart(end);
}

}  // namespace

std::optional<CellPosition> CellAtPoint(int x, int y) {
    const CellHit hit = AbsoluteHit(x, y);
    if (hit.Line < 0 || hit.Line >= Display.LinesInUse) return std::nullopt;
    return CellPosition{std::clamp(hit.Column, 0, LastColumn()), hit.Line};
}

void StartSelection(int x, int y, bool box) {
    const std::optional<CellPosition> cell = CellAtPoint(x, y);
    if (!cell) return;
    const ScreenBufferLock lock;
    HideTerminalCaret();
    BeginSelectionAt(NearestBoundary(*cell, AbsoluteHit(x, y).RightHalf), box);
}

void SelectWordAt(int x, int y) {
    HideTerminalCaret();
    std::optional<CellPosition> cell = CellAtPoint(x, y);
    if (!cell) return;
    const ScreenBufferLock lock;
    cell->Column = AlignToCharStart(LineAt(cell->Line), cell->Column);
    const CharacterRun run(*cell,
                           Settings.LineContinuation ? RunReach::WrappedLines : RunReach::OneLine);
    SelectOrigin(run.StartFrom(*cell), run.EndFrom(*cell));
}

void SelectLineAt(int y) {
    HideTerminalCaret();
    if (const std::optional<CellPosition> cell = CellAtPoint(0, y)) {
        SelectOrigin({0, cell->Line}, {Display.ScreenColumns, cell->Line});
    }
}

bool SetSelectionEnd(int x, int y) {
    if (!Selection.SelectionAnchored) return false;
    if (const std::optional<CellPosition> cell = CellAtPoint(x, y)) {
        Selection.SelectionEnd = *cell;
        Selection.SelectionEndMoved = true;
    }
    return true;
}

void ExtendSelection(int x, int y, SelectionUnit unit) {
    // A selection that the buffer dropped during the drag has ended it.
    if (unit == SelectionUnit::None || !Selection.SelectionAnchored) return;
    const CellHit hit = AbsoluteHit(x, y);
    const CellPosition cell{std::clamp(hit.Column, 0, Display.ScreenColumns),
                            std::clamp(hit.Line, 0, Display.LinesInUse - 1)};
    const ScreenBufferLock lock;
    const CellPosition end = NearestBoundary(cell, hit.RightHalf);
    MoveEndTo(unit == SelectionUnit::Character ? end : WidenToUnit(end, unit));
}

void FinishSelection() {
    const bool wasDrawn = Modes.SelectionActive;
    Modes.SelectionActive = Selection.SelectionAnchor != Selection.SelectionEnd;
    // An end that moved while nothing was active has drawn nothing since.
    if (Modes.SelectionActive && !wasDrawn) InvalidateClient(true);
    RepaintAfterShiftClick();

    const auto [start, end] = OrderedSelection();
    Selection.SelectionAnchor = start;
    Selection.SelectionEnd = Selection.SelectionDrawnEnd = end;
    if (Settings.CopyOnSelect) CopySelectionToClipboard();
}

void ClearSelection() {
    CollapseTo({});
    RepaintAfterShiftClick();
    DropSelection();
}

}  // namespace velm
