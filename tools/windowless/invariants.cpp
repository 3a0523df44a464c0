#include "tools/windowless/invariants.h"

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/connection_state.h"
#include "core/engine/selection/selection_state.h"

namespace velm {
namespace {

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

bool SizesAgree() {
    return InRange(Display.ScreenColumns, 1, kMaxColumns) && InRange(Modes.StatusRows, 0, 1) &&
           MainRows() >= 1 && InRange(Display.LinesInUse, Display.ScreenRows, Buffer.RingLines) &&
           Display.PageStart == Display.LinesInUse - Display.ScreenRows &&
           Buffer.RingBytes == Buffer.RingLines * Display.ScreenColumns;
}

bool CursorIsOnPage() {
    return InRange(Display.CursorColumn, 0, LastColumn()) &&
           InRange(Display.CursorLine, 0, Display.ScreenRows - 1);
}

bool MarginsAreInCursorsArea() {
    const int first = CursorInStatusLine() ? Display.CursorLine : 0;
    const int last = CursorInStatusLine() ? Display.CursorLine : LastMainRow();
    return InRange(Modes.ScrollTop, first, last) &&
           InRange(Modes.ScrollBottom, Modes.ScrollTop, last);
}

bool IsInBuffer(CellPosition position) {
    return InRange(position.Column, 0, Display.ScreenColumns) &&
           InRange(position.Line, 0, Display.LinesInUse - 1);
}

bool SelectionIsInBuffer() {
    return !Modes.SelectionActive ||
           (IsInBuffer(Selection.SelectionAnchor) && IsInBuffer(Selection.SelectionEnd));
}

bool WideCharactersAreWhole() {
    const ScreenBufferLock lock;
    for (int row = 0; row < Display.ScreenRows; ++row) {
        const CellPlanes line = RowAt(row);
        for (int column = 0; column <= LastColumn(); ++column) {
            if (!line.IsWideFirstHalf(column)) continue;
            if (++column > LastColumn() || line.IsWideFirstHalf(column)) return false;
            if (line.CharacterAt(column) == ' ') return false;
        }
    }
    return true;
}

}  // namespace

std::string_view BrokenInvariant() {
    if (Buffer.LockCount != 0) return "the buffer is left locked";
    if (Buffer.PendingRunLength != 0) return "a run is left undrawn";
    if (Connection.SendQueue.Count != 0) return "a reply is left unsent";
    if (!SizesAgree()) return "the sizes of page and ring disagree";
    if (!CursorIsOnPage()) return "the cursor is outside the page";
    if (!MarginsAreInCursorsArea()) return "the margins are outside their area";
    if (!SelectionIsInBuffer()) return "the selection is outside the buffer";
    if (!WideCharactersAreWhole()) return "a double-width character lacks a half";
    return {};
}

}  // namespace velm
