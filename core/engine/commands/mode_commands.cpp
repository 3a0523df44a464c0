#include "core/engine/commands/mode_commands.h"

#include <algorithm>
#include <array>

#include "core/engine/buffer/saved_screen.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/caret_state.h"
#include "core/engine/commands/cursor_commands.h"
#include "core/engine/commands/cursor_save.h"
#include "core/engine/commands/edit_commands.h"
#include "core/engine/commands/media_copy.h"
#include "core/engine/commands/reset.h"
#include "core/engine/commands/reverse_screen.h"
#include "core/engine/commands/scrolling.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/replies/replies.h"
#include "core/engine/sending/telnet.h"
#include "core/engine/text/character_sets.h"

namespace velm {
namespace {

enum class AnsiMode {
    KeyboardLocked = 2,    // KAM
    Insert = 4,            // IRM
    NoLocalEcho = 12,      // SRM
    NewLine = 20,          // LNM
    SteadyCursor = 33,     // WYSTCURM
    UnderlineCursor = 34,  // WYULCURM
};

enum class DecMode {
    AppCursorKeys = 1,  // DECCKM
    WideColumns = 3,    // DECCOLM
    ReverseScreen = 5,  // DECSCNM
    Origin = 6,         // DECOM
    AutoWrap = 7,       // DECAWM
    AutoRepeat = 8,     // DECARM
    MouseX10 = 9,
    BlinkingCursor = 12,
    PrintWholeScreen = 19,  // DECPEX
    CursorVisible = 25,     // DECTCEM
    Graphics = 38,          // DECTEK
    AlternateScreen = 47,
    KanjiKatakana = 59,  // DECKKDM
    AppKeypad = 66,      // DECNKM
    BackspaceIsBs = 67,  // DECBKM
    MouseNormal = 1000,
    MouseHighlight = 1001,
    MouseButtonEvent = 1002,
    MouseAnyEvent = 1003,
    FocusReports = 1004,
    AlternateScreenClearing = 1047,
    SavedCursor = 1048,
    AlternateScreenWithCursor = 1049,
    BracketedPaste = 2004,
    AppEscKey = 7727,
    WheelCursorKeys = 7786,
    MouseEscBrace = 14001,
};

constexpr int kNarrowColumns = 80;
constexpr int kWideColumns = 132;

void ChangeCursorLook(CursorShape shape, bool steady) {
    if (!Settings.PermissionBits.Has(Permission::CursorStyle)) return;
    Settings.CursorShape = shape;
    Settings.SteadyCursor = steady;
    RecreateCaret();
    NoteSlowOperation();
}

void SetLocalEcho(bool echo) {
    Settings.LocalEcho = echo;
    if (Connection.Open && Connection.Telnet && Settings.TelnetEchoNegotiation) {
        NegotiateRemoteEcho();
    }
}

void SetNewLineMode(bool on) {
    Parser.NewLineMode = on;
    Settings.CrSendMode = on ? CrSendMode::CrLf : CrSendMode::CrOrTelnetCrNul;
    Connection.CrSendMode = Settings.CrSendMode;
}

void ChangeAnsiMode(AnsiMode mode, bool on) {
    switch (mode) {
        case AnsiMode::KeyboardLocked: Parser.KeyboardEnabled = !on; return;
        case AnsiMode::Insert: Parser.InsertMode = on; return;
        case AnsiMode::NoLocalEcho: return SetLocalEcho(!on);
        case AnsiMode::NewLine: return SetNewLineMode(on);
        case AnsiMode::SteadyCursor: return ChangeCursorLook(Settings.CursorShape, on);
        case AnsiMode::UnderlineCursor:
            return ChangeCursorLook(on ? CursorShape::Underline : CursorShape::Block,
                                    Settings.SteadyCursor);
    }
}

void SetColumnsMode(int columns) {
    ResizeAndResetStatusSave(columns, MainRows());
    if (Settings.TerminalFlags.Has(TerminalFlag::ClearOnResize)) return;
    MoveCursorToMainArea(0, 0);
    ClearPage();
}

void SetMouseTracking(MouseTrackingMode mode, bool on) {
    if (!on) {
        Parser.MouseTrackingMode = MouseTrackingMode::Off;
    } else if (Settings.MouseReportingAllowed) {
        Parser.MouseTrackingMode = mode;
    }
}

// There is only one buffer: the page that is left goes to the scroll-back, and stays readable.
void ChangeAlternateScreen(DecMode mode, bool on) {
    if (!Settings.TerminalFlags.Has(TerminalFlag::AlternateScreen)) return;
    if (mode == DecMode::SavedCursor) return on ? SaveCursorState() : RestoreCursorState();
    if (on == Parser.AlternateScreenActive) return;

    const bool withCursor = mode == DecMode::AlternateScreenWithCursor;
    if (on) {
        if (withCursor) SaveCursorState();
        SaveScreen();
        if (withCursor) ScrollPageIntoScrollback();
    } else {
        if (mode != DecMode::AlternateScreen) ScrollPageIntoScrollback();
        RestoreScreen();
    }
    Parser.AlternateScreenActive = on;
    if (!on && withCursor) RestoreCursorState();
}

void ChangeDecMode(DecMode mode, bool on) {
    switch (mode) {
        case DecMode::AppCursorKeys: Modes.AppCursorKeys = on; return;
        case DecMode::WideColumns: return SetColumnsMode(on ? kWideColumns : kNarrowColumns);
        case DecMode::ReverseScreen: return SetReverseScreen(on);
        case DecMode::Origin: return SetOriginMode(on);
        case DecMode::AutoWrap: Parser.AutoWrap = on; return;
        case DecMode::AutoRepeat: Modes.AutoRepeat = on; return;
        case DecMode::BlinkingCursor: return ChangeCursorLook(Settings.CursorShape, !on);
        case DecMode::PrintWholeScreen: return SetPrintExtent(on);
        case DecMode::CursorVisible: return SetCursorEnabled(on);
        case DecMode::AppKeypad: Modes.AppKeypad = on; return;
        case DecMode::BracketedPaste: Parser.BracketedPasteOn = on; return;
        case DecMode::AppEscKey: Modes.EscKeyMode = on; return;

        case DecMode::MouseX10: return SetMouseTracking(MouseTrackingMode::X10, on);
        case DecMode::MouseNormal: return SetMouseTracking(MouseTrackingMode::Normal, on);
        case DecMode::MouseHighlight: return SetMouseTracking(MouseTrackingMode::Highlight, on);
        case DecMode::MouseButtonEvent: return SetMouseTracking(MouseTrackingMode::ButtonEvent, on);
        case DecMode::MouseAnyEvent: return SetMouseTracking(MouseTrackingMode::AnyEvent, on);
        case DecMode::MouseEscBrace: return SetMouseTracking(MouseTrackingMode::EscBrace, on);

        case DecMode::AlternateScreen:
        case DecMode::AlternateScreenClearing:
        case DecMode::SavedCursor:
        case DecMode::AlternateScreenWithCursor: return ChangeAlternateScreen(mode, on);

        case DecMode::Graphics:
            if (on && Settings.GraphicsHandover) HandOverToGraphics();
            return;
        case DecMode::KanjiKatakana:
            if (Settings.Language == Language::Japanese) Parser.Sets = InitialCharacterSets();
            return;
        case DecMode::BackspaceIsBs:
            Settings.BackspaceKeyCode = on ? BackspaceKeyCode::Bs : BackspaceKeyCode::Del;
            return;
        case DecMode::FocusReports:
            Parser.FocusReportingOn = on && Settings.MouseReportingAllowed;
            return;
        case DecMode::WheelCursorKeys:
            Parser.WheelCursorKeysOn = on && Settings.WheelCursorKeysAllowed;
            return;
    }
}

void ChangeDecModes(bool on) {
    for (const int mode : AllParams()) ChangeDecMode(static_cast<DecMode>(mode), on);
}

}  // namespace

void SetAnsiModes() {
    ChangeAnsiMode(static_cast<AnsiMode>(Param(1)), true);
}
void ResetAnsiModes() {
    ChangeAnsiMode(static_cast<AnsiMode>(Param(1)), false);
}

void SetDecModes() {
    ChangeDecModes(true);
}
void ResetDecModes() {
    ChangeDecModes(false);
}

void SetCursorStyle() {
    // From 1 on, each shape has a blinking style and then a steady one.
    constexpr std::array kShapes = {CursorShape::Block, CursorShape::Underline, CursorShape::Bar};
    constexpr int kStylesPerShape = 2;
    const int style = ParamOr(1, 1) - 1;
    const std::size_t shape = style / kStylesPerShape;
    if (shape < kShapes.size()) ChangeCursorLook(kShapes[shape], style % kStylesPerShape != 0);
}

void SetConformanceLevel() {
    constexpr int kHighestLevel = 5;
    constexpr int kSevenBitReplies = 1;
    SoftResetEmulator();
    DeriveVtLevel();
    const int level = Param(1) - kConformanceLevelBase;
    Parser.VtLevel = level >= 1 && level <= kHighestLevel ? std::min(Parser.VtLevel, level) : 1;
    Modes.EightBitReplies = LevelHasEightBitControls() && Param(2) != kSevenBitReplies;
}

}  // namespace velm
