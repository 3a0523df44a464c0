#include "core/engine/parser/osc_collector.h"

#include <string>

#include "core/engine/parser/parser.h"
#include "core/engine/replies/palette_command.h"
#include "core/engine/replies/window_title.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

constexpr std::size_t kMaxOscLength = 49;

enum OscCommand { kMalformed = -1, kIconAndTitle, kIconName, kTitle, kPalette = 4 };

enum class OscPart { Number, Text, ColorIndex, ColorText };

OscPart OscSubState = OscPart::Number;
int OscNumber = 0;
int OscColorIndex = 0;
std::string OscText;

bool IsOscTerminator(Byte byte) {
    const bool stIsLeadByte =
        Settings.Language == Language::Japanese && Settings.KanjiCodeReceive == KanjiCode::ShiftJis;
    return byte == kBel || (byte == kSt && EightBitControlsAccepted() && !stIsLeadByte);
}

void ExpectColorIndex() {
    OscColorIndex = 0;
    OscSubState = OscPart::ColorIndex;
}

void ExpectText(OscPart part) {
    OscText.clear();
    OscSubState = part;
}

// True at the semicolon that ends the number. Any other byte spoils the command, whose text is
// then collected only to be dropped.
bool CollectNumber(int& number, Byte byte) {
    if (IsDigit(byte)) {
        number = AppendDigit(number, byte);
    } else if (byte != ';') {
        OscNumber = kMalformed;
        ExpectText(OscPart::Text);
    }
    return byte == ';';
}

// A command that ends before its text does nothing.
void FinishOscString() {
    Parser.ParseMode = ParseMode::Text;
    if (OscSubState == OscPart::ColorText) {
        RunPaletteCommand(OscColorIndex, OscText);
    } else if (OscSubState == OscPart::Text && OscNumber >= kIconAndTitle && OscNumber <= kTitle) {
        SetRemoteTitle(OscText);
    }
}

void CollectAfterEsc(Byte byte) {
    Parser.StringEscPending = false;
    if (byte == '\\') return FinishOscString();
    BeginEscSequence();
    CollectEscSequence(byte);
}

// The terminator, ESC with the byte after it, and any other control end or abandon a command in
// every part of it. True when the byte was one of them.
bool EndOrAbandonOsc(Byte byte) {
    if (Parser.StringEscPending) {
        CollectAfterEsc(byte);
    } else if (IsOscTerminator(byte)) {
        FinishOscString();
    } else if (byte == kEsc) {
        Parser.StringEscPending = true;
    } else if (IsC0(byte)) {
        Parser.ParseMode = ParseMode::Text;
    } else {
        return false;
    }
    return true;
}

void CollectText(Byte byte) {
    if (byte == ';' && OscSubState == OscPart::ColorText) {
        RunPaletteCommand(OscColorIndex, OscText);
        ExpectColorIndex();
    } else if (OscText.size() < kMaxOscLength) {
        OscText += static_cast<char>(byte);
    }
}

}  // namespace

void BeginOscString() {
    OscNumber = 0;
    OscSubState = OscPart::Number;
    Parser.StringEscPending = false;
    Parser.ParseMode = ParseMode::OperatingSystemCommand;
}

void CollectOscString(Byte byte) {
    if (EndOrAbandonOsc(byte)) return;
    switch (OscSubState) {
        case OscPart::Number:
            if (!CollectNumber(OscNumber, byte)) return;
            return OscNumber == kPalette ? ExpectColorIndex() : ExpectText(OscPart::Text);
        case OscPart::ColorIndex:
            if (CollectNumber(OscColorIndex, byte)) ExpectText(OscPart::ColorText);
            return;
        case OscPart::Text:
        case OscPart::ColorText: return CollectText(byte);
    }
}

}  // namespace velm
