#include "core/engine/commands/edit_commands.h"

#include <algorithm>
#include <array>

#include "core/engine/buffer/cell_editing.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/commands/erasing.h"
#include "core/engine/commands/rendition.h"
#include "core/engine/commands/scrolling.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

enum EraseRange { kFromCursor, kToCursor, kWhole };
enum PrivateCommand { kErase = 3, kDraw = 5 };
constexpr int kDrawColor = 12;

// The private colour command numbers the eight colours in an order of its own.
constexpr std::array<int, kAnsiColorCount> kPrivateColors = {0, 1, 2, 4, 6, 3, 5, 7};

void RunCounted(void (*operation)(int count)) {
    FlushScreenUpdates();
    operation(CountParam());
}

void EraseLineRange(void (*erase)(int column, int count)) {
    FlushScreenUpdates();
    const int column = Display.CursorColumn;
    switch (Param(1)) {
        case kFromCursor: return erase(column, Display.ScreenColumns - column);
        case kToCursor: return erase(0, column + 1);
        case kWhole: return erase(0, Display.ScreenColumns);
        default: return;
    }
}

// Top, left, bottom and right, from the parameter at `first` on.
CellRect RectangleParams(int first) {
    return {.Left = ParamOr(first + 1, 1) - 1,
            .Top = ParamOr(first, 1) - 1,
            .Right = ParamOr(first + 3, Display.ScreenColumns) - 1,
            .Bottom = ParamOr(first + 2, MainRows()) - 1};
}

CellRect OriginRelativeRectangle() {
    CellRect cells = RectangleParams(1);
    if (Parser.OriginMode) {
        cells.Top = std::min(cells.Top + Modes.ScrollTop, Modes.ScrollBottom);
        cells.Bottom = std::min(cells.Bottom + Modes.ScrollTop, Modes.ScrollBottom);
    }
    return cells;
}

bool EraseBelowClearsPage() {
    return Settings.ClearOnHomeErase && Display.CursorColumn == 0 && Display.CursorLine == 0;
}

void RunPrivateDraw(int what, int value) {
    const auto side = static_cast<BoxSide>(what);
    if (side >= BoxSide::Above && side <= BoxSide::Right) {
        DrawBoxLine(Parser.CurrentAttribute, side, value);
    } else if (what == kDrawColor && value < kAnsiColorCount) {
        SetForegroundColor(kPrivateColors[value]);
    }
}

}  // namespace

void RunEraseInLine() {
    EraseLineRange(EraseInLine);
}
void RunSelectiveEraseInLine() {
    EraseLineRange(SelectiveEraseInLine);
}

void RunEraseInDisplay() {
    FlushScreenUpdates();
    switch (Param(1)) {
        case kFromCursor: return EraseBelowClearsPage() ? ClearPage() : EraseBelow();
        case kToCursor: return EraseAbove();
        case kWhole: return ClearPage();
        default: return;
    }
}

void RunSelectiveEraseInDisplay() {
    FlushScreenUpdates();
    switch (Param(1)) {
        case kFromCursor: return SelectiveEraseBelow();
        case kToCursor: return SelectiveEraseAbove();
        case kWhole: return SelectiveEraseAll();
        default: return;
    }
}

void RunEraseRectangle() {
    FlushScreenUpdates();
    EraseRectangle(OriginRelativeRectangle());
}

void RunSelectiveEraseRectangle() {
    FlushScreenUpdates();
    SelectiveEraseRectangle(OriginRelativeRectangle());
}

void RunEraseCharacters() {
    RunCounted(EraseCharacters);
}
void RunInsertCharacters() {
    RunCounted(InsertCharacters);
}
void RunDeleteCharacters() {
    RunCounted(DeleteCharacters);
}
void RunScrollUp() {
    RunCounted(ScrollRegionUp);
}
void RunScrollDown() {
    RunCounted(ScrollRegionDown);
}

void RunInsertLines() {
    if (CursorInScrollRegion()) InsertLines(CountParam(), Modes.ScrollBottom);
}

void RunDeleteLines() {
    if (CursorInScrollRegion()) DeleteLines(CountParam(), Modes.ScrollBottom);
}

void RunPrivateAreaCommand() {
    FlushScreenUpdates();
    if (Param(1) == kErase) EraseRectangle(RectangleParams(2));
}

void RunPrivateLineCommand() {
    FlushScreenUpdates();
    if (Param(1) == kErase) {
        const int first = ParamOr(2, 1);
        const int last = ParamOr(3, 1);
        if (last >= first) EraseInLine(first - 1, last - first + 1);
    } else if (Param(1) == kDraw) {
        RunPrivateDraw(Param(2), Param(3));
    }
}

void FillAlignmentPattern() {
    FlushScreenUpdates();
    FillPageForAlignment();
    MoveCursorToMainArea(0, 0);
    ResetScrollRegion();
}

void ClearPage() {
    ScrollPageIntoScrollback();
    UpdateWindowNow();
}

}  // namespace velm
