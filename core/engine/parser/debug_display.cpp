/*
 * Writes received bytes to the screen as hex or caret notation instead of interpreting them. The
 * receive loop calls ShowByteForDebug in place of ParseByte while a debug mode is on, and the
 * output goes through the ordinary text writer.
 */
#include "core/engine/parser/debug_display.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/engine/buffer/redraw.h"
#include "core/engine/parser_state.h"
#include "core/engine/text/text_writer.h"

namespace velm {
namespace {

void PutText(std::string_view text) {
    for (const char character : text) PutTextChar(character);
}

void SetRendition(Flags<CellFlag> bits) {
    // The pending run is drawn before the bits change, so that it keeps the rendition it was
    // collected under.
    DrawPendingRun();
    Parser.CurrentAttribute.Bits = bits;
}

void ShowInHex(Byte byte) {
    std::array<char, sizeof "FF "> text{};
    std::snprintf(text.data(), text.size(), "%02X ", byte);
    PutText(text.data());
}

void ShowInCaretNotation(Byte byte) {
    // Reverse video stands for the high bit: 0x8D appears as a reversed ^M.
    if (HasHighBit(byte)) SetRendition({CellFlag::Reverse});
    byte = WithoutHighBit(byte);
    if (IsC0(byte)) {
        PutTextChar('^');
        PutTextChar('@' + byte);
    } else if (byte == kDel) {
        PutText("<DEL>");
    } else {
        PutTextChar(byte);
    }
}

}  // namespace

void ShowByteForDebug(Byte byte) {
    Parser.InsertMode = false;
    Parser.AutoWrap = true;
    if (Parser.DebugDisplayMode == DebugDisplayMode::Hex) ShowInHex(byte);
    if (Parser.DebugDisplayMode == DebugDisplayMode::CaretNotation) ShowInCaretNotation(byte);
    if (Parser.CurrentAttribute.Bits != DefaultAttribute.Bits) SetRendition(DefaultAttribute.Bits);
}

}  // namespace velm
