// The selection. Lines are absolute, so that it stays on its text; a column is the boundary before
// that cell. Whether there is one at all is TerminalModes::SelectionActive.
#pragma once

#include <algorithm>

#include "core/engine/geometry.h"

namespace velm {

// The mouse operations write it; the buffer moves and drops it.
struct SelectionState {
    CellPosition SelectionAnchor;
    CellPosition SelectionEnd;
    CellPosition SelectionDrawnEnd;  // The end that the window shows.
    // The word or line of a double or triple click, which stays selected during the drag.
    CellPosition SelectionOriginStart;
    CellPosition SelectionOriginEnd;
    bool SelectionBoxMode = false;
    bool SelectionEndMoved = false;  // By Shift+click; painted at the release.
    // A press set the anchor and the buffer has not dropped it since, so a drag or a Shift+click
    // has somewhere to extend from. Without it the anchor is merely (0, 0), the oldest line.
    bool SelectionAnchored = false;
};

inline SelectionState Selection;

struct CellRange {
    CellPosition Start;
    CellPosition End;
};

// The two ends in reading order; for a box, its top-left and bottom-right corners.
inline CellRange OrderedSelection() {
    const auto [first, last] = std::minmax(Selection.SelectionAnchor, Selection.SelectionEnd);
    if (!Selection.SelectionBoxMode) return {first, last};
    const auto [left, right] = std::minmax(first.Column, last.Column);
    return {{left, first.Line}, {right, last.Line}};
}

inline bool IsCellSelected(int column, int line) {
    if (!Modes.SelectionActive) return false;
    const auto [start, end] = OrderedSelection();
    const CellPosition cell{column, line};
    const bool inColumns = column >= start.Column && column < end.Column;
    return cell >= start && cell < end && (inColumns || !Selection.SelectionBoxMode);
}

// Forgets the selection without repainting it.
inline void DropSelection() {
    Selection = {};
    Modes.SelectionActive = false;
}

// The `count` oldest lines have left the buffer. The anchor that a click leaves moves with its
// text too, and goes with its line.
inline void MoveSelectionUp(int count) {
    const bool active = Modes.SelectionActive;
    if (count == 0 || !(active || Selection.SelectionAnchored)) return;
    if (!active && Selection.SelectionAnchor.Line < count) return DropSelection();
    const bool wasEmpty = Selection.SelectionAnchor == Selection.SelectionEnd;
    // A box that loses only some of its lines keeps its columns.
    const bool keepColumns = Selection.SelectionBoxMode && OrderedSelection().End.Line >= count;
    for (CellPosition* position :
         {&Selection.SelectionAnchor, &Selection.SelectionEnd, &Selection.SelectionDrawnEnd,
          &Selection.SelectionOriginStart, &Selection.SelectionOriginEnd}) {
        position->Line -= count;
        if (position->Line < 0) *position = {keepColumns ? position->Column : 0, 0};
    }
    // Ends that met as their lines left have nothing between them; a drag that has only begun, or
    // that runs upwards, must outlive the output under it.
    if (!wasEmpty && Selection.SelectionAnchor == Selection.SelectionEnd) DropSelection();
}

}  // namespace velm
