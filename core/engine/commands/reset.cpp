#include "core/engine/commands/reset.h"

#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/saved_screen.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/buffer/tab_stops.h"
#include "core/engine/caret_state.h"
#include "core/engine/commands/cursor_save.h"
#include "core/engine/commands/rendition.h"
#include "core/engine/commands/reverse_screen.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser_state.h"
#include "core/engine/replies/mouse_reports.h"
#include "core/engine/replies/replies.h"
#include "core/engine/selection/selection_state.h"
#include "core/engine/sending/send_path.h"
#include "core/engine/sending/user_keys.h"
#include "core/engine/text/character_sets.h"
#include "core/engine/text/utf8_decoder.h"

namespace velm {
namespace {

void ResetDisplayCursor() {
    Display.CursorColumn = 0;
    Display.CursorLine = 0;
    Display.PendingScrollLines = 0;
    Display.PendingRegionScroll = 0;
    if (IsCaretShown()) ShowTerminalCaret();
    SetCursorEnabled(true);
}

void ResetBufferState() {
    // Dropped undrawn: the cursor has already left the run's line.
    Buffer.PendingRunLength = 0;
    // The status line goes with its row, so that the page has the window's rows again.
    if (Modes.StatusRows > 0) HideStatusLine();
    SetCurrentLine(Display.PageStart);
    ForgetWindowOrigin();
    Modes.WrapPending = false;
    ResetScrollRegion();
    ResetTabStops();
    DropSelection();
    FreeSavedScreen();
}

// What the soft reset and the full reset share.
void ResetCommonModes() {
    Modes.AutoRepeat = true;
    Modes.AppKeypad = false;
    Modes.AppCursorKeys = false;
    Modes.EscKeyMode = false;
    Parser.InsertMode = false;
    Parser.OriginMode = false;
    Parser.WheelCursorKeysOn = Settings.WheelCursorKeysAllowed;
    ResetCharacterSets();
    ResetRendition();
}

}  // namespace

void ResetEmulator() {
    ResetDisplayCursor();
    ResetBufferState();
    ResetCommonModes();
    SetReverseScreen(false);
    Parser.NewLineMode = Settings.CrSendMode == CrSendMode::CrLf;
    Parser.AutoWrap = true;
    Parser.FocusReportingOn = false;
    Parser.MouseTrackingMode = MouseTrackingMode::Off;
    ResetMouseState();
    DeriveVtLevel();
    Parser.ParseMode = ParseMode::Text;
    Parser.StringEscPending = false;
    Parser.EscJustEntered = false;
    Parser.PrinterControllerOn = false;
    Parser.AlternateScreenActive = false;
    Parser.BracketedPasteOn = false;
    ResetAllCursorSaves();
}

void SoftResetEmulator() {
    DrawPendingRun();
    SetCursorEnabled(true);  // In the status line this is its cursor; the main area keeps its own.
    LeaveStatusLine();
    ResetScrollRegion();
    ResetCommonModes();
    ResetCursorSaveForScreen();
}

void ResetToInitialState() {
    HideStatusLine();
    ResetEmulator();
    ClearUserKeys();
    ResetScreenBuffer();
}

void BeginEngineSession() {
    EndEngineSession();
    Connection.Open = true;
}

void EndEngineSession() {
    Connection.Open = false;
    Connection.ReceiveQueue = {};
    Connection.SendQueue = {};
    ClearLineEdit();
    Decoder = {};
    // No reset lifts a keyboard lock, and line noise can set one.
    Parser.KeyboardEnabled = true;
}

}  // namespace velm
