#include "core/engine/commands/cursor_save.h"

#include <algorithm>

#include "core/engine/buffer/cursor.h"
#include "core/engine/display_state.h"
#include "core/engine/parser_state.h"
#include "core/engine/text/character_sets.h"

namespace velm {
namespace {

struct CursorSaveRecord {
    int Column = 0;
    int Row = 0;
    CellAttribute Attribute;
    CharacterSetState Sets;
    bool AutoWrap = true;
    bool OriginMode = false;
};

CursorSaveRecord MainCursorSave;
CursorSaveRecord AltCursorSave;
CursorSaveRecord StatusCursorSave;

CursorSaveRecord InitCursorSaveRecord() {
    CursorSaveRecord record;
    record.Sets = InitialCharacterSets();
    return record;
}

CursorSaveRecord& ScreenSlot() {
    return Parser.AlternateScreenActive ? AltCursorSave : MainCursorSave;
}

CursorSaveRecord& SlotInUse() {
    return CursorInStatusLine() ? StatusCursorSave : ScreenSlot();
}

}  // namespace

void SaveCursorState() {
    SlotInUse() = {Display.CursorColumn, Display.CursorLine, Parser.CurrentAttribute,
                   Parser.Sets,          Parser.AutoWrap,    Parser.OriginMode};
}

void RestoreCursorState() {
    CursorSaveRecord& slot = SlotInUse();
    slot.Column = std::min(slot.Column, LastColumn());
    // The status line's slot belongs to it, whichever row the status line is on now.
    slot.Row = CursorInStatusLine() ? Display.CursorLine : std::min(slot.Row, LastMainRow());
    MoveCursor(slot.Column, slot.Row);
    Parser.CurrentAttribute = slot.Attribute;
    Parser.Sets = slot.Sets;
    Parser.AutoWrap = slot.AutoWrap;
    Parser.OriginMode = slot.OriginMode;
}

void ResetAllCursorSaves() {
    MainCursorSave = AltCursorSave = StatusCursorSave = InitCursorSaveRecord();
}

void ResetCursorSaveForScreen() {
    ScreenSlot() = StatusCursorSave = InitCursorSaveRecord();
}

}  // namespace velm
