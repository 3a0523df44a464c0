#include "core/engine/commands/cursor_commands.h"

#include <algorithm>

#include "core/engine/buffer/cell_editing.h"
#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/parser/sequence.h"

namespace velm {
namespace {

void MoveToColumn(int column) {
    MoveCursor(std::clamp(column, 0, LastColumn()), Display.CursorLine);
}

// The row that the first parameter names.
int AddressedRow() {
    const int row = ParamOr(1, 1) - 1;
    return Parser.OriginMode ? std::min(Modes.ScrollTop + row, Modes.ScrollBottom)
                             : std::min(row, LastMainRow());
}

void MoveHome() {
    MoveCursor(0, Parser.OriginMode ? Modes.ScrollTop : 0);
}

}  // namespace

void MoveToLineStart() {
    MoveToColumn(0);
}

void RunCursorUp() {
    const int limit = Display.CursorLine >= Modes.ScrollTop ? Modes.ScrollTop : 0;
    MoveCursor(Display.CursorColumn, std::max(Display.CursorLine - CountParam(), limit));
}

void RunCursorDown() {
    const int limit = Display.CursorLine <= Modes.ScrollBottom ? Modes.ScrollBottom : LastMainRow();
    MoveCursor(Display.CursorColumn, std::min(Display.CursorLine + CountParam(), limit));
}

void RunCursorForward() {
    MoveToColumn(Display.CursorColumn + CountParam());
}

void RunCursorBackward() {
    MoveToColumn(Display.CursorColumn - CountParam());
}

void RunCursorColumnAbsolute() {
    MoveToColumn(ParamOr(1, 1) - 1);
}

void RunLinePositionAbsolute() {
    const int column = Display.CursorColumn;
    // The row counts from the main area's margins, which leaving the status line brings back.
    LeaveStatusLine();
    MoveCursor(column, AddressedRow());
}

void RunCursorPosition() {
    MoveCursor(std::min(ParamOr(2, 1) - 1, LastColumn()),
               CursorInStatusLine() ? Display.CursorLine : AddressedRow());
}

// Unlike every other move, these two leave a pending wrap as it is.
void RunBackIndex() {
    FlushScreenUpdates();
    if (Display.CursorColumn == 0) return ShiftPageRight();
    --Display.CursorColumn;
}

void RunForwardIndex() {
    FlushScreenUpdates();
    if (Display.CursorColumn == LastColumn()) return ShiftPageLeft();
    ++Display.CursorColumn;
}

void RunSetScrollRegion() {
    if (CursorInStatusLine()) return MoveToLineStart();
    const int top = std::min(ParamOr(1, 1) - 1, LastMainRow());
    const int bottom = std::min(ParamOr(2, MainRows()) - 1, LastMainRow());
    if (top >= bottom) return;
    Modes.ScrollTop = top;
    Modes.ScrollBottom = bottom;
    MoveHome();
}

void SetOriginMode(bool relative) {
    if (CursorInStatusLine()) return MoveToLineStart();
    Parser.OriginMode = relative;
    MoveHome();
}

}  // namespace velm
