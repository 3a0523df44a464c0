/*
 * Assembles UTF-8 sequences across calls in the shared Decoder and writes the finished characters.
 * The number of bytes held picks the step for the next byte, which stores it, completes a
 * character or has the held bytes replayed singly. A base held for composing must be released
 * before later output, or characters would appear out of order.
 */
#include "core/engine/text/utf8_decoder.h"

#include <algorithm>
#include <utility>

#include "core/engine/parser/parser.h"
#include "core/engine/text/code_conversion.h"

namespace velm {
namespace {

constexpr ByteRange kContinuation{0x80, 0xBF};
constexpr ByteRange kTwoByteLead{0xC0, 0xDF};
constexpr ByteRange kThreeByteLead{0xE0, 0xEF};
constexpr int kContinuationBits = 6;
constexpr char16_t kByteOrderMark = 0xFEFF;

// The first two bytes of U+10000 and of U+10FFFF.
constexpr CharCode kFirstFourByteStart = 0xF090;
constexpr CharCode kLastFourByteStart = 0xF48F;

int LeadValue(Byte lead, ByteRange leads) {
    return lead - leads.First;
}

int Continued(int value, Byte continuation) {
    return value << kContinuationBits | (continuation - kContinuation.First);
}

void ReleaseHeldBase() {
    if (std::exchange(Decoder.ComposeHeld, false)) PutCodePoint(Decoder.ComposeBase);
}

// The count is zeroed before the replay starts, while the array keeps its bytes for the loop to
// read.
void ReplayPending() {
    ReleaseHeldBase();
    std::for_each_n(Decoder.Utf8Pending.begin(), std::exchange(Decoder.Utf8Count, 0),
                    ReplayRawByte);
}

void FinishSequence() {
    Decoder.Utf8Count = 0;
    ReleaseHeldBase();
}

// A composed character is written at once and never becomes a base itself. If the pair does not
// compose, the old base goes out first and the new character may then be held.
void PutComposing(char16_t codePoint) {
    if (Decoder.ComposeHeld) {
        if (const auto composed =
                ComposePair(Decoder.ComposeIndex, Decoder.ComposeBase, codePoint)) {
            Decoder.ComposeHeld = false;
            return PutCodePoint(*composed);
        }
        ReleaseHeldBase();
    }
    const std::optional<int> index = FindComposition(codePoint);
    if (!index) return PutCodePoint(codePoint);
    Decoder.ComposeHeld = true;
    Decoder.ComposeBase = codePoint;
    Decoder.ComposeIndex = *index;
}

void Append(Byte byte) {
    Decoder.Utf8Pending[Decoder.Utf8Count++] = byte;
}

void TakeFirstByte(Byte byte) {
    if (byte >= kNoBreakSpace) return Append(byte);
    ReleaseHeldBase();
    ReplayRawByte(byte);
}

void TakeSecondByte(Byte byte) {
    const Byte lead = Decoder.Utf8Pending[0];
    Append(byte);
    if (!HasHighBit(byte)) return ReplayPending();
    // Longer sequences wait for a third byte even if this one is no continuation; TakeThirdByte
    // checks both.
    if (!kTwoByteLead.Contains(lead)) return;
    if (!kContinuation.Contains(byte)) return ReplayPending();
    FinishSequence();
    PutCodePoint(Continued(LeadValue(lead, kTwoByteLead), byte));
}

void TakeThirdByte(Byte byte) {
    const Byte lead = Decoder.Utf8Pending[0];
    const Byte second = Decoder.Utf8Pending[1];
    Append(byte);
    if (!kContinuation.Contains(second) || !kContinuation.Contains(byte)) return ReplayPending();
    if (!kThreeByteLead.Contains(lead)) {
        // The first two bytes are compared as one number: F0 90 passes and stays held with the
        // third byte, while F0 80 and F5 80 are replayed.
        const CharCode start = MakeCharCode(lead, second);
        if (start < kFirstFourByteStart || start > kLastFourByteStart) ReplayPending();
        return;
    }

    // FinishSequence would also release the held base, which PutComposing still needs. For E2 82
    // AC the value grows from 2 to 2 * 64 + 2 = 130 and then to 130 * 64 + 44 = 8364, U+20AC.
    Decoder.Utf8Count = 0;
    const char16_t codePoint = Continued(Continued(LeadValue(lead, kThreeByteLead), second), byte);
    if (codePoint == kByteOrderMark) return;
    if (Settings.KanjiCodeReceive == KanjiCode::Utf8Composed) return PutComposing(codePoint);
    PutCodePoint(codePoint);
}

// No ANSI code page has a character beyond U+FFFF.
void TakeFourthByte(Byte byte) {
    if (kContinuation.Contains(byte)) {
        FinishSequence();
        PutUnknownChar();
    } else {
        // The replayed bytes may begin an escape sequence, which then gets this one.
        ReplayPending();
        ParseByte(byte);
    }
}

}  // namespace

void DecodeUtf8Sequence(Byte byte) {
    switch (Decoder.Utf8Count) {
        case 0: return TakeFirstByte(byte);
        case 1: return TakeSecondByte(byte);
        case 2: return TakeThirdByte(byte);
        default: return TakeFourthByte(byte);
    }
}

}  // namespace velm
