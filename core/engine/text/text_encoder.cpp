/*
 * Encodes outgoing text one byte per call, without changing any state itself. EncodeTextByte reads
 * the shift and any waiting lead byte from the encoding it is given and returns the state that
 * follows. The caller has to store that state before the next call, or a lead byte loses its trail
 * byte and shifts are repeated or missed. Languages that are not multibyte go straight to the
 * plain path, which handles line ends, recoding and Telnet.
 */
#include "core/engine/text/text_encoder.h"

#include <string_view>

#include "core/engine/seam/system.h"
#include "core/engine/sending/telnet.h"
#include "core/engine/text/code_conversion.h"

namespace velm {
namespace {

std::string OneByte(Byte byte) {
    return {static_cast<char>(byte)};
}

// The braces make a list of characters, so a NUL counts as well: CR NUL has a size of 2.
std::string TwoBytes(Byte first, Byte second) {
    return {static_cast<char>(first), static_cast<char>(second)};
}

bool UsesUtf8(const TextEncoding& encoding) {
    return Connection.Language == Language::Utf8 || encoding.KanjiCode == KanjiCode::Utf8;
}

bool UsesJapaneseCode(const TextEncoding& encoding, KanjiCode code) {
    return Connection.Language == Language::Japanese && encoding.KanjiCode == code;
}

bool IsKatakana(Byte byte) {
    return Connection.Language == Language::Japanese && kHalfWidthKatakana.Contains(byte);
}

// ASCII is turned away before the locale is touched; for other bytes the locale is set first, so
// that the test runs under the configured one.
bool IsLeadByte(Byte byte) {
    if (!HasHighBit(byte)) return false;
    SetRuntimeLocale(Settings.Locale);
    return IsLocaleLeadByte(byte);
}

std::string_view KanjiInSequence() {
    return Connection.KanjiInKind == KanjiIn::Jis1983 ? "\e$B" : "\e$@";
}

std::string_view KanjiOutSequence() {
    switch (Connection.KanjiOutKind) {
        case KanjiOut::JisRoman: return "\e(J";
        case KanjiOut::OldJisRoman: return "\e(H";
        default: return "\e(B";
    }
}

// Only 7-bit JIS has to announce a change of character set.
std::string ShiftSequences(const TextEncoding& encoding, ShiftState to) {
    // From kanji to shifted katakana this gives the kanji-out sequence and then SO; from shifted
    // katakana to kanji, the kanji-in sequence and then SI.
    const ShiftState from = encoding.State.Shift;
    std::string shifts;
    if (from == to || !UsesJapaneseCode(encoding, KanjiCode::Jis)) return shifts;
    if (from == ShiftState::Kanji) shifts += KanjiOutSequence();
    if (to == ShiftState::Kanji) shifts += KanjiInSequence();
    if (encoding.KatakanaByShift) {
        if (from == ShiftState::Katakana) shifts += kSi;
        if (to == ShiftState::Katakana) shifts += kSo;
    }
    return shifts;
}

std::string EncodeLineEnd() {
    if (Connection.CrSendMode == CrSendMode::CrLf) return TwoBytes(kCr, kLf);
    if (Connection.CrSendMode == CrSendMode::CrOrTelnetCrNul && Connection.CrNeedsNul()) {
        return TwoBytes(kCr, kNul);
    }
    return OneByte(kCr);
}

// CR is tested before the recoding, IAC after it, because it is the byte actually sent that Telnet
// would take for a command. A doubled IAC stands for one data byte.
std::string EncodePlainByte(Byte byte) {
    if (byte == kCr) return EncodeLineEnd();
    // The reverse of what is done to received bytes.
    if (Connection.Language == Language::CodePage) {
        byte = Recode8Bit(Connection.CodePageTo, Connection.CodePageFrom, byte);
    }
    return byte == kIac && Connection.Telnet ? TwoBytes(kIac, kIac) : OneByte(byte);
}

// ASCII goes to EncodePlainByte even under UTF-8, so a CR gets its line-end treatment there too.
// Katakana in 7-bit JIS with shifts loses its high bit, 0xB1 becoming 0x31, and relies on the SO
// sent before it.
std::string EncodeSingleByte(const TextEncoding& encoding, Byte byte) {
    if (HasHighBit(byte) && UsesUtf8(encoding)) return MultibyteToUtf8(byte, Settings.Locale);
    if (IsKatakana(byte)) {
        if (encoding.KanjiCode == KanjiCode::Euc) return TwoBytes(kSs2, byte);
        if (encoding.KanjiCode == KanjiCode::Jis && encoding.KatakanaByShift) {
            return OneByte(WithoutHighBit(byte));
        }
    }
    return EncodePlainByte(byte);
}

// Takes the character in the ANSI code page, lead byte in the high half. If neither UTF-8 nor a
// Japanese code applies, both bytes go out unchanged.
std::string EncodeDoubleByte(const TextEncoding& encoding, CharCode code) {
    if (UsesUtf8(encoding)) return MultibyteToUtf8(code, Settings.Locale);
    if (UsesJapaneseCode(encoding, KanjiCode::Euc)) code = ShiftJisToEuc(code);
    if (UsesJapaneseCode(encoding, KanjiCode::Jis)) code = ShiftJisToJis(code);
    return TwoBytes(LeadByteOf(code), TrailByteOf(code));
}

}  // namespace

bool IsMultibyteLanguage(Language language) {
    return language == Language::Japanese || language == Language::AltDbcs ||
           language == Language::Utf8;
}

EncodedUnit EncodeTextByte(const TextEncoding& encoding, Byte byte) {
    if (!IsMultibyteLanguage(Connection.Language)) {
        return {"", EncodePlainByte(byte), encoding.State};
    }
    // A waiting lead byte claims this byte whatever its value, so the test comes before the
    // others. No shifts are needed, since the unit of the lead byte already carried them.
    if (encoding.State.LeadPending) {
        const CharCode code = MakeCharCode(encoding.State.LeadByte, byte);
        return {"", EncodeDoubleByte(encoding, code), {.Shift = ShiftState::Kanji}};
    }
    if (IsLeadByte(byte)) {
        return {ShiftSequences(encoding, ShiftState::Kanji),
                "",
                {.LeadPending = true, .LeadByte = byte, .Shift = ShiftState::Kanji}};
    }
    const ShiftState shift = IsKatakana(byte) ? ShiftState::Katakana : ShiftState::SingleByte;
    return {ShiftSequences(encoding, shift), EncodeSingleByte(encoding, byte), {.Shift = shift}};
}

}  // namespace velm
