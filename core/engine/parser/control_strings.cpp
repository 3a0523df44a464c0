/*
 * Collects control strings one byte at a time. The Begin functions clear what the last string left
 * and set the parse mode; the collectors then pass each byte through Classify, which finds the
 * terminator and returns the parser to text. The final byte of a DCS header decides whether key
 * definitions follow, stored one by one as they complete, or text that is run as a whole at the
 * end. What is remembered between bytes is shared, so one string can be open at a time.
 */
#include "core/engine/parser/control_strings.h"

#include <string>
#include <utility>

#include "core/engine/parser/control_chars.h"
#include "core/engine/parser/dcs_dispatch.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/sending/user_keys.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/text_escapes.h"

namespace velm {
namespace {

constexpr std::size_t kMaxDcsLength = 255;
// Tested before a digit is added: 999 still takes one more, 9999 takes none. This keeps a long run
// of digits from overflowing the number.
constexpr int kUserKeyNumberLimit = 1000;

enum class DcsPart { Header, Text };

DcsPart DcsSubState = DcsPart::Header;
Byte DcsFinal = 0;
std::string DcsText;

bool UserKeyExpectNumber = true;
bool UserKeyHighNibble = true;
int UserKeyNumber = 0;
Byte UserKeyHighDigit = 0;
std::string UserKeyBytes;

enum class StringByte { Content, Escape, Terminator };

// Also tracks the ESC of a two-byte terminator, and leaves the string at its end.
StringByte Classify(Byte byte) {
    const bool afterEsc = std::exchange(Parser.StringEscPending, byte == kEsc);
    if (byte == kEsc) return StringByte::Escape;
    // In Shift_JIS the one-byte ST is also a lead byte.
    if ((afterEsc && byte == '\\') ||
        (byte == kSt && Settings.KanjiCodeReceive != KanjiCode::ShiftJis)) {
        Parser.ParseMode = ParseMode::Text;
        return StringByte::Terminator;
    }
    return StringByte::Content;
}

void ExpectUserKeyNumber() {
    UserKeyExpectNumber = true;
    UserKeyNumber = 0;
}

void CollectDcsHeader(Byte byte) {
    if (IsC0(byte)) return ExecuteControlChar(byte);
    if (CollectParameterByte(byte)) return;
    if (!IsCsiFinal(byte)) {
        // The rest is skipped up to the terminator instead of appearing as text.
        Parser.ParseMode = ParseMode::IgnoredString;
    } else if (byte == '|' && Parser.IntermediateCount == 0) {  // DECUDK
        Parser.ParseMode = ParseMode::UserKeyDefinitions;
        if (Param(1) == 0) ClearUserKeys();
        ExpectUserKeyNumber();
    } else {
        DcsFinal = byte;
        DcsSubState = DcsPart::Text;
    }
}

void CollectDcsText(Byte byte) {
    if (IsC0(byte) && byte != kTab && byte != kCr) {
        // The string is dropped without being run. Text beyond the maximum length, by contrast, is
        // cut off and the string still runs.
        Parser.ParseMode = ParseMode::Text;
    } else if (DcsText.size() < kMaxDcsLength) {
        DcsText += static_cast<char>(byte);
    }
}

void CollectUserKeyNumber(Byte byte) {
    if (IsDigit(byte) && UserKeyNumber < kUserKeyNumberLimit) {
        UserKeyNumber = AppendDigit(UserKeyNumber, byte);
    } else if (byte == '/') {
        UserKeyExpectNumber = false;
        UserKeyHighNibble = true;
        UserKeyBytes.clear();
    }
}

void CollectUserKeyDigit(Byte digit) {
    if (UserKeyBytes.size() >= kMaxUserKeyLength) return;
    if (UserKeyHighNibble) {
        UserKeyHighDigit = digit;
    } else {
        // Two digits make one byte, the first being the high half: 4 and then 1 give 0x41. A digit
        // left without a partner is never stored.
        UserKeyBytes += HexPairValue(UserKeyHighDigit, digit);
    }
    UserKeyHighNibble = !UserKeyHighNibble;
}

}  // namespace

void BeginDcsString() {
    // The header gathers its parameters where other sequences keep theirs, so leftovers would be
    // read as its own.
    ClearSequence();
    DcsSubState = DcsPart::Header;
    DcsText.clear();
    Parser.StringEscPending = false;
    Parser.ParseMode = ParseMode::DeviceControlString;
}

void BeginIgnoredString() {
    Parser.StringEscPending = false;
    Parser.ParseMode = ParseMode::IgnoredString;
}

void CollectDcsString(Byte byte) {
    const StringByte kind = Classify(byte);
    if (DcsSubState == DcsPart::Header) {
        // A terminator inside the header ends the string with nothing run, as no final byte has
        // been seen.
        if (kind == StringByte::Content) CollectDcsHeader(byte);
    } else if (kind == StringByte::Content) {
        CollectDcsText(byte);
    } else if (kind == StringByte::Terminator) {
        RunDcsString(DcsFinal, DcsText);
    }
}

void CollectUserKeyDefinitions(Byte byte) {
    const StringByte kind = Classify(byte);
    // A control means that the string was cut off or garbled: the key being collected is dropped,
    // and what follows is shown.
    if (kind == StringByte::Content && IsC0(byte)) {
        Parser.ParseMode = ParseMode::Text;
    } else if (UserKeyExpectNumber) {
        if (kind == StringByte::Content) CollectUserKeyNumber(byte);
    } else if (kind == StringByte::Terminator || byte == ';') {
        // The terminator completes a definition just as a semicolon does, so the last one needs
        // none: 17/4142;18/43 gives key 17 the bytes AB and key 18 the byte C.
        DefineUserKey(UserKeyNumber, UserKeyBytes);
        ExpectUserKeyNumber();
    } else if (kind == StringByte::Content) {
        CollectUserKeyDigit(byte);
    }
}

void SkipControlString(Byte byte) {
    // A control ends the skipping, so that a string whose terminator was lost does not swallow all
    // later output.
    if (Classify(byte) == StringByte::Content && IsC0(byte) && byte != kTab) {
        Parser.ParseMode = ParseMode::Text;
    }
}

}  // namespace velm
