/*
 * Carries out a single control character. What a C1 byte stands for is settled first, from the
 * terminal's level and the settings; then the character goes either to the printer controller or
 * to the function that performs it. Characters that open a sequence or string only start it here,
 * and the bytes after them are collected elsewhere.
 */
#include "core/engine/parser/control_chars.h"

#include "core/engine/buffer/tab_stops.h"
#include "core/engine/commands/format_effectors.h"
#include "core/engine/commands/media_copy.h"
#include "core/engine/commands/reverse_screen.h"
#include "core/engine/commands/scrolling.h"
#include "core/engine/parser/control_strings.h"
#include "core/engine/parser/osc_collector.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/seam/system.h"
#include "core/engine/sending/queues.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/character_sets.h"
#include "core/engine/text/text_writer.h"

namespace velm {
namespace {

void RingBell() {
    if (Settings.BeepMode == BeepMode::Flash) FlashScreen();
    if (Settings.BeepMode == BeepMode::Sound) {
        SoundBeep();
        // The flash needs no such call here, since its toggles make it themselves.
        NoteSlowOperation();
    }
}

void RunLineFeed() {
    if (Settings.CrReceiveMode == CrReceiveMode::LfAddsCr) CarriageReturn();
    LineFeed();
}

void RunFormFeed() {
    // The ESC has already been consumed by the parser, so it is handed over again together with
    // the FF.
    if (Settings.GraphicsHandover && Parser.EscJustEntered) return HandOverToGraphics({kEsc, kFf});
    LineFeed();
}

void RunCarriageReturn() {
    CarriageReturn();
    // The LF goes back into the input and is handled as if the device had sent it next. It cannot
    // add a CR in turn, because CrReceiveMode holds one value at a time.
    if (Settings.CrReceiveMode == CrReceiveMode::CrAddsLf) PushBackReceivedByte(kLf);
}

void RunNextLine() {
    LineFeed();
    CarriageReturn();
}

void RunDataLinkEscape() {
    if (Settings.TransferStartBits.Has(TransferStart::OnDle)) {
        Parser.ParseMode = ParseMode::AfterDle;
    }
}

// Both outcomes replace the parse mode, so a sequence that was under way is abandoned.
void RunCancel() {
    const bool startsTransfer = Settings.TransferStartBits.Has(TransferStart::OnCan);
    Parser.ParseMode = startsTransfer ? ParseMode::AfterCan : ParseMode::Text;
}

void RunSeparator(Byte separator) {
    if (Settings.GraphicsHandover) HandOverToGraphics({separator});
}

void RunControl(Byte control) {
    switch (control) {
        case kEnq: return SendThroughQueue(Settings.Answerback);
        case kBel: return RingBell();
        case kBs: return Backspace();
        case kTab: return HorizontalTab();
        case kLf: return RunLineFeed();
        case kVt:
        // These go straight to LineFeed and so never get the carriage return that the settings may
        // add to an LF.
        case kInd: return LineFeed();
        case kFf: return RunFormFeed();
        case kCr: return RunCarriageReturn();
        case kSo: return ShiftOut();
        case kSi: return InvokeLeft(G0);
        case kDle: return RunDataLinkEscape();
        case kCan: return RunCancel();
        case kSub: Parser.ParseMode = ParseMode::Text; return;
        case kEsc: return BeginEscSequence();
        case kFs:
        case kGs:
        case kRs:
        case kUs: return RunSeparator(control);
        case kNel: return RunNextLine();
        case kHts: return SetTabStop();
        case kRi: return ReverseIndex();
        case kSs2: return SingleShift(G2);
        case kSs3: return SingleShift(G3);
        case kDcs: return BeginDcsString();
        case kCsi: return BeginCsiSequence();
        case kOsc: return BeginOscString();
        case kSos:
        case kPm:
        case kApc: return BeginIgnoredString();
        default: return;
    }
}

}  // namespace

bool EightBitControlsAccepted() {
    return LevelHasEightBitControls() && Settings.TerminalFlags.Has(TerminalFlag::AcceptC1);
}

void ExecuteControlChar(Byte control) {
    if (IsC1(control) && !EightBitControlsAccepted()) {
        // Tested before AcceptC1, so in this language the byte is written as text whether or not
        // the flag is set.
        if (Settings.Language == Language::EightBitControls) return PutTextChar(control);
        if (!Settings.TerminalFlags.Has(TerminalFlag::AcceptC1)) return;
        // With the flag set, it is the level that lacks eight-bit controls. The byte then acts as
        // its C0 counterpart: 0x8D, otherwise RI, becomes 0x0D, a carriage return.
        control = WithoutHighBit(control);
    }
    // Comes after the C1 decision, so the printer controller gets the byte already reduced.
    if (Parser.PrinterControllerOn) return PrinterControlChar(control);
    RunControl(control);
}

}  // namespace velm
