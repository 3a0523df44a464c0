/*
 * Composes the terminal's answers to the device and passes them to the sending queue. Introducers
 * and terminators go through EncodeControl, which writes a control as one byte or as an escape
 * pair; Modes.EightBitReplies makes that choice for all but the primary attributes. The configured
 * terminal id selects a model, which supplies both the attributes and the conformance level.
 * DeriveVtLevel has to run again after the id or the control setting changes, since both results
 * are stored.
 */
#include "core/engine/replies/replies.h"

#include <algorithm>
#include <array>

#include "core/engine/display_state.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/sending/queues.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

struct TerminalModel {
    std::string_view Attributes;
    int VtLevel;
};

// By terminal id.
constexpr std::array<TerminalModel, 13> kModels = {{
    {"", 1},
    {"1;2", 1},
    {"5;2", 1},
    {"1;0", 1},
    {"6", 1},
    {"15", 1},
    {"62;1;2;5;6;7;8", 2},
    {"62;1;2;4;5;6;7;8;10;11", 2},
    {"63;1;2;6;7;8", 3},
    {"63;1;2;4;5;6;7;8;10;15", 3},
    {"64;1;2;7;8;9;15;18;21", 4},
    {"65;1;2;7;8;9;12;18;19;21;23;24;42;44;45;46", 5},
    {"65;1;2;7;9;12;18;19;21;22;23;24;42;44;45;46", 5},
}};
constexpr int kFirstEightBitTerminalId = 8;

enum StatusRequest {
    kOperatingStatus = 5,
    kCursorPosition = 6,
    kLocatorStatus = 53,
    kLocatorStatusAlternative = 55,
};

const TerminalModel& CurrentModel() {
    // A negative id becomes a huge unsigned one, so it too falls back to the first model.
    const auto id = static_cast<std::size_t>(Settings.TerminalId);
    return id < kModels.size() ? kModels[id] : kModels.front();
}

std::string Introduce(Byte introducer, std::string_view text) {
    return EncodeControl(introducer, Modes.EightBitReplies).append(text);
}

void SendControlString(Byte introducer, std::string_view text) {
    SendThroughQueue(Introduce(introducer, text) + EncodeControl(kSt, Modes.EightBitReplies));
}

void SendCursorPosition() {
    // In the status line the row is reported as 1, wherever that line lies on the screen.
    const int row = CursorInStatusLine() ? 0 : Display.CursorLine;
    SendCsiReply(JoinParameters({row + 1, Display.CursorColumn + 1}) + 'R');
}

}  // namespace

std::string EncodeControl(Byte control, bool eightBit) {
    constexpr int kC1ToFinal = 0x40;
    if (eightBit) return {static_cast<char>(control)};
    // An eight-bit control is its escape pair's final byte plus 0x40, so CSI, 0x9B, becomes ESC
    // and 0x5B, the bracket. The control must therefore lie in the range 0x80 to 0x9F.
    return {kEsc, static_cast<char>(control - kC1ToFinal)};
}

void SendCsiReply(std::string_view text) {
    SendThroughQueue(Introduce(kCsi, text));
}

void SendDcsReply(std::string_view text) {
    SendControlString(kDcs, text);
}

void SendOscReply(std::string_view text) {
    SendControlString(kOsc, text);
}

std::string JoinParameters(std::initializer_list<std::int64_t> numbers) {
    std::string text;
    for (const std::int64_t number : numbers) {
        // A number's text is never empty, so only the first goes without a separator: {2, 4, 10}
        // gives 2;4;10.
        if (!text.empty()) text += ';';
        text += std::to_string(number);
    }
    return text;
}

// The one reply whose introducer follows the model, not the width of controls in force.
void SendPrimaryAttributes() {
    std::string reply = EncodeControl(kCsi, Settings.TerminalId >= kFirstEightBitTerminalId);
    SendThroughQueue(reply.append("?").append(CurrentModel().Attributes).append("c"));
}

void SendSecondaryAttributes() {
    // An omitted parameter reads as 0 and is answered as well; any other value gets no reply.
    if (Param(1) == 0) SendCsiReply(">32;100;2c");
}

void SendTertiaryAttributes() {
    if (Param(1) != 0) return;
    // The inner minimum keeps the unsigned subtraction from wrapping when the id is too long; such
    // an id is sent whole, without padding. A shorter one is filled with blanks on the left.
    const std::size_t padding = kUnitIdLength - std::min(Settings.UnitId.size(), kUnitIdLength);
    SendDcsReply(std::string("!|").append(padding, ' ').append(Settings.UnitId));
}

void SendStatusReport() {
    switch (Param(1)) {
        case kOperatingStatus: return SendCsiReply("0n");
        case kCursorPosition: return SendCursorPosition();
        default: return;
    }
}

void SendDecDeviceStatus() {
    if (Param(1) == kLocatorStatus || Param(1) == kLocatorStatusAlternative) SendCsiReply("?50n");
}

void DeriveVtLevel() {
    // Set first, because LevelHasEightBitControls reads it on the next line.
    Parser.VtLevel = CurrentModel().VtLevel;
    Modes.EightBitReplies = LevelHasEightBitControls() && Settings.EightBitControls;
}

void SelectControlWidth(Byte final) {
    if (final == 'F') Modes.EightBitReplies = false;
    // Ignored below level 2. The setting that DeriveVtLevel consults is not asked here, so the
    // device can turn eight-bit replies on even where they started off.
    if (final == 'G' && LevelHasEightBitControls()) Modes.EightBitReplies = true;
}

bool IsBracketedPasteOn() {
    return Parser.BracketedPasteOn;
}

}  // namespace velm
