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
};

inline SelectionState Selection;

inline bool IsCellSelected(int column, int line) {
    if (!Modes.SelectionActive) return false;
    const auto [first, last] = std::minmax(Selection.SelectionAnchor, Selection.SelectionEnd);
    if (!Selection.SelectionBoxMode) {
        const CellPosition cell{column, line};
        return cell >= first && cell < last;
    }
    const auto [left, right] = std::minmax(first.Column, last.Column);
    return column >= left && column < right && line >= first.Line && line <= last.Line;
}

// Forgets the selection without repainting it.
inline void DropSelection() {
    Selection = {};
    Modes.SelectionActive = false;
}

// The `count` oldest lines have left the buffer.
inline void MoveSelectionUp(int count) {
    if (!Modes.SelectionActive || count == 0) return;
    const bool wasEmpty = Selection.SelectionAnchor == Selection.SelectionEnd;
    for (CellPosition* position :
         {&Selection.SelectionAnchor, &Selection.SelectionEnd, &Selection.SelectionDrawnEnd,
          &Selection.SelectionOriginStart, &Selection.SelectionOriginEnd}) {
        position->Line -= count;
        if (position->Line < 0) *position = {};
    }
    // A drag that has only begun, or that runs upwards, must outlive the output under it.
    Modes.SelectionActive = wasEmpty || Selection.SelectionAnchor != Selection.SelectionEnd;
}

}  // namespace velm
