/*
 * Turns the device's bytes, one at a time, into text for the two double-byte families. A lead byte
 * waits in State until its trail arrives, and the pair then goes to the text writer as one code,
 * converted to Shift_JIS if it came as JIS or EUC. Other graphics are written as single
 * characters, and controls run even between the two halves of a character. Both decoders share
 * State, so a lead left by one would be finished by the other unless ResetDbcsDecoders runs in
 * between.
 */
#include "core/engine/text/dbcs_decoders.h"

#include <utility>

#include "core/engine/commands/format_effectors.h"
#include "core/engine/parser/control_chars.h"
#include "core/engine/parser_state.h"
#include "core/engine/terminal_modes.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/code_conversion.h"
#include "core/engine/text/text_writer.h"

namespace velm {
namespace {

// The 94 graphic characters of each half of the code table.
constexpr ByteRange kLeftGraphics{0x21, 0x7E};
constexpr ByteRange kRightGraphics{0xA1, 0xFE};

constexpr ByteRange kShiftJisLowLeads{0x81, 0x9F};
constexpr ByteRange kShiftJisHighLeads{0xE0, 0xFC};
constexpr ByteRange kShiftJisTrails{0x40, 0xFC};
constexpr ByteRange kAltDbcsHighTrails{0x81, 0xFE};

// EUC's SS3 introduces a character of JIS X 0212, which Shift_JIS does not have.
constexpr int kEucSs3Length = 2;

struct DbcsState {
    bool DbcsLeadPending = false;
    bool DbcsJisLead = false;  // The character comes as JIS or EUC, and is stored as Shift_JIS.
    Byte DbcsLead = 0;
    bool EucSs2Pending = false;
    int EucSs3Count = 0;  // Bytes still to skip.
};

DbcsState State;

bool Receives(KanjiCode code) {
    return Settings.KanjiCodeReceive == code;
}

bool JisHasEightBitKatakana() {
    return Receives(KanjiCode::Jis) && !Settings.JisKatakanaReceive &&
           Settings.TerminalFlags.Has(TerminalFlag::JisKatakanaByShiftOut);
}

void BeginCharacter(Byte lead, bool jis) {
    State.DbcsLeadPending = true;
    State.DbcsJisLead = jis;
    State.DbcsLead = lead;
}

void FinishCharacter(Byte trail) {
    State.DbcsLeadPending = false;
    const CharCode code = MakeCharCode(State.DbcsLead, trail);
    PutDoubleByteChar(State.DbcsJisLead ? EucToShiftJis(code) : code);
}

// A lead byte that survives lets a device break its lines in the middle of a character.
void InterruptCharacter(Byte byte) {
    // Without the flag the lead is lost, and the interrupting byte is taken afresh. With it the
    // lead stays pending, and the next byte that fits as a trail completes the character.
    if (!Settings.TerminalFlags.Has(TerminalFlag::LeadByteSurvives)) {
        State.DbcsLeadPending = false;
    } else if (byte == kCr && Modes.WrapPending && !Parser.PrinterControllerOn) {
        // The wrap that was due happens before the caller executes the carriage return, which then
        // acts on the new line.
        WrapLine();
    }
}

// For the bytes outside the two ranges of graphics.
void TakeNonGraphic(Byte byte) {
    if (IsControl(byte)) {
        ExecuteControlChar(byte);
    } else if (byte != kDel) {
        // Space, 0xA0 and 0xFF are not graphics, so they come through here; DEL is dropped.
        PutTextChar(byte == kNoBreakSpace ? ' ' : byte);
    }
}

bool IsGraphic(Byte byte) {
    return kLeftGraphics.Contains(WithoutHighBit(byte));
}

bool IsJapaneseTrailByte(Byte byte) {
    // After a JIS lead the trail may come from either half, because EucToShiftJis ignores the high
    // bits.
    return State.DbcsJisLead ? IsGraphic(byte) : kShiftJisTrails.Contains(byte);
}

bool IsShiftJisLeadByte(Byte byte) {
    return Receives(KanjiCode::ShiftJis) &&
           (kShiftJisLowLeads.Contains(byte) || kShiftJisHighLeads.Contains(byte));
}

bool IsJapaneseLeadByte(Byte byte) {
    if (IsShiftJisLeadByte(byte)) return true;
    // After a reset the right half holds kanji when Shift_JIS is received. Without this test the
    // last line would then take a katakana byte for a lead.
    if (Receives(KanjiCode::ShiftJis) && kHalfWidthKatakana.Contains(byte)) return false;
    if (kLeftGraphics.Contains(byte)) return Parser.Sets.Left() == CharacterSet::Kanji;
    if (!kRightGraphics.Contains(byte) || JisHasEightBitKatakana()) return false;
    return Receives(KanjiCode::Euc) || Parser.Sets.Right() == CharacterSet::Kanji;
}

void TakeSingleShifted(Byte byte) {
    const CharacterSet set = Parser.Sets.Designated[Parser.SingleShiftSet];
    if (set == CharacterSet::Kanji) {
        // The shift is needed for the lead only: the trail is recognised by the pending lead, so
        // the shift can end below.
        BeginCharacter(byte, true);
    } else {
        PutTextChar(set == CharacterSet::Katakana ? WithHighBit(byte) : byte);
    }
    Parser.SingleShiftPending = false;
}

void TakeJapaneseGraphic(Byte byte) {
    if (State.EucSs3Count > 0) {
        // Both bytes after an SS3 are swallowed, and nothing is written for them.
        --State.EucSs3Count;
        return;
    }
    const bool afterSs2 = std::exchange(State.EucSs2Pending, false);
    const bool rightHalf = HasHighBit(byte)
                               ? Parser.Sets.Right() != CharacterSet::Ascii ||
                                     Receives(KanjiCode::ShiftJis) || JisHasEightBitKatakana()
                               : Parser.Sets.Left() == CharacterSet::Katakana;
    // Katakana is written with its high bit set. In EUC, SS2 and then 0xB1 writes 0xB1, and so
    // does a plain 0x31 while the left half holds katakana.
    PutTextChar(afterSs2 || rightHalf ? WithHighBit(byte) : WithoutHighBit(byte));
}

bool IsAltDbcsLeadByte(Byte byte) {
    return Receives(KanjiCode::ShiftJis) && kRightGraphics.Contains(byte);
}

bool IsAltDbcsTrailByte(Byte byte) {
    // Below 0x80 only letters are trails. After the lead 0xB0 an 'A' completes the character, but
    // a '1' interrupts it.
    return ByteRange{'A', 'Z'}.Contains(byte) || ByteRange{'a', 'z'}.Contains(byte) ||
           kAltDbcsHighTrails.Contains(byte);
}

}  // namespace

void DecodeJapaneseByte(Byte byte) {
    if (State.DbcsLeadPending) {
        if (IsJapaneseTrailByte(byte)) return FinishCharacter(byte);
        InterruptCharacter(byte);
    }
    // This must follow the interruption, which may have dropped the lead. A byte after SS2 or SS3,
    // or while a lead survives, begins no new character; otherwise the 0xB1 of an EUC katakana
    // would be taken for a lead.
    const bool idle = !State.DbcsLeadPending && !State.EucSs2Pending && State.EucSs3Count == 0;
    // Controls, and the sequences that they begin, run while a single shift waits for a graphic.
    if (Parser.SingleShiftPending && IsGraphic(byte)) {
        TakeSingleShifted(byte);
    } else if (idle && IsJapaneseLeadByte(byte)) {
        // EUC 0xB0 0xA1 begins as JIS and ends up as Shift_JIS 0x889F, while Shift_JIS 0x88 0x9F
        // is passed on unconverted.
        BeginCharacter(byte, !IsShiftJisLeadByte(byte));
    } else if (IsGraphic(byte)) {
        TakeJapaneseGraphic(byte);
    } else if (byte == kSs2 && Receives(KanjiCode::Euc)) {
        State.EucSs2Pending = true;
    } else if (byte == kSs3 && Receives(KanjiCode::Euc)) {
        State.EucSs3Count = kEucSs3Length;
    } else {
        TakeNonGraphic(byte);
    }
}

void DecodeAltDbcsByte(Byte byte) {
    if (State.DbcsLeadPending) {
        if (IsAltDbcsTrailByte(byte)) return FinishCharacter(byte);
        InterruptCharacter(byte);
    }
    if (!State.DbcsLeadPending && IsAltDbcsLeadByte(byte)) {
        BeginCharacter(byte, false);
    } else if (IsGraphic(byte)) {
        // With ASCII on the right, 0xC1 is written as 'A'.
        PutTextChar(Parser.Sets.Right() == CharacterSet::Ascii ? WithoutHighBit(byte) : byte);
    } else {
        TakeNonGraphic(byte);
    }
}

void ResetDbcsDecoders() {
    State = {};
}

}  // namespace velm
