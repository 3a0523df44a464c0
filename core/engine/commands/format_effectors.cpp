#include "core/engine/commands/format_effectors.h"

#include "core/engine/buffer/cell_writing.h"
#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/buffer/tab_stops.h"
#include "core/engine/commands/scrolling.h"
#include "core/engine/parser_state.h"

namespace velm {

void CarriageReturn() {
    if (Display.CursorColumn > 0) MoveCursor(0, Display.CursorLine);
}

void LineFeed() {
    if (Display.CursorLine == Modes.ScrollBottom) {
        LineFeedScroll(1);
    } else if (Display.CursorLine < LastMainRow()) {
        MoveCursor(Display.CursorColumn, Display.CursorLine + 1);
    }
    SetLineContinued(false);
    if (Parser.NewLineMode) CarriageReturn();
}

void WrapLine() {
    CarriageReturn();
    LineFeed();
    SetLineContinued(true);
    Modes.WrapPending = false;
}

void Backspace() {
    if (Display.CursorColumn > 0) {
        MoveCursor(Display.CursorColumn - 1, Display.CursorLine);
    } else if (Display.CursorLine > 0 && Settings.TerminalFlags.Has(TerminalFlag::ReverseWrap)) {
        MoveCursorToMainArea(LastColumn(), Display.CursorLine - 1);
    }
}

void HorizontalTab() {
    if (Modes.WrapPending && !Settings.TabNoWrap) WrapLine();
    ForwardTab(1, Parser.AutoWrap);
}

}  // namespace velm
