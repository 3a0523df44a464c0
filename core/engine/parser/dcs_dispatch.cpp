/*
 * Acts on a finished device-control string, whose final byte and text are passed to RunDcsString
 * while its intermediates still stand in the shared state. A setting request is answered by
 * rebuilding, from the current Parser, Modes and Settings, the control sequence that would set the
 * same value again. A unit-identifier string replaces the stored identifier if it is well formed
 * and not locked. Other strings do nothing.
 */
#include "core/engine/parser/dcs_dispatch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/engine/color.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/replies/replies.h"
#include "core/engine/terminal_modes.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/text_escapes.h"

namespace velm {
namespace {

// What the SGR parameters of foreground or background colours begin with.
struct ColorPrefixes {
    const char* Ansi;
    const char* Bright;
    const char* Indexed;
};
// The number is appended directly to the prefix: "3" and 1 give "31;", "10" and 1 give "101;",
// "48;5;" and 200 give "48;5;200;".
constexpr ColorPrefixes kForeground{"3", "9", "38;5;"};
constexpr ColorPrefixes kBackground{"4", "10", "48;5;"};

// The parameter and a semicolon; empty for a colour that the colour settings cannot name.
std::string DescribeColor(const ColorPrefixes& prefixes, int index, bool brightened) {
    const auto parameter = [](const char* prefix, int number) {
        return prefix + std::to_string(number) + ';';
    };
    const Flags<ColorFlag> flags = Settings.ColorFlags;
    if (index < kAnsiColorCount) {
        if (!brightened || !flags.Has(ColorFlag::BoldIsBright)) {
            return parameter(prefixes.Ansi, index);
        }
        // A brightened colour is described as its bright partner. Red, 1, moves up by
        // kAnsiColorCount, and the subtraction below brings it back to 1 for "91;". Without
        // sixteen or indexed colours it ends as "31;", and the bold parameter supplies the
        // brightness.
        index += kAnsiColorCount;
    }
    const bool bright = index < kBaseColorCount;
    if (bright && flags.Has(ColorFlag::SixteenColors)) {
        return parameter(prefixes.Bright, index - kAnsiColorCount);
    }
    if (flags.Has(ColorFlag::IndexedColors)) return parameter(prefixes.Indexed, index);
    if (bright && flags.Has(ColorFlag::BoldIsBright)) {
        return parameter(prefixes.Ansi, index - kAnsiColorCount);
    }
    return "";
}

std::string DescribeRendition(CellAttribute attribute) {
    // Kept in variables because each serves twice: as a parameter of its own, and to brighten a
    // colour, bold the foreground and blink the background.
    const bool bold = attribute.Bits.Has(CellFlag::Bold);
    const bool blink = attribute.Bits.Has(CellFlag::Blink);
    std::string text;
    if (bold) text += "1;";
    if (attribute.Bits.Has(CellFlag::Underline)) text += "4;";
    if (blink) text += "5;";
    if (attribute.Bits.Has(CellFlag::Reverse)) text += "7;";
    if (attribute.Second.Has(SecondFlag::ForegroundSet)) {
        text += DescribeColor(kForeground, attribute.Foreground, bold);
    }
    if (attribute.Second.Has(SecondFlag::BackgroundSet)) {
        text += DescribeColor(kBackground, attribute.Background, blink);
    }
    // Also reached when a colour is set but cannot be named. The test must come before back(),
    // which is undefined on an empty string. Otherwise the last semicolon becomes the final byte:
    // "1;4;31;" turns into "1;4;31m".
    if (text.empty()) return "0m";
    text.back() = 'm';
    return text;
}

std::string DescribeConformanceLevel() {
    // The second parameter is 1 for seven-bit controls and 0 for eight-bit ones. Eight-bit needs
    // both a level that has them and replies that use them.
    const bool sevenBit = !LevelHasEightBitControls() || !Modes.EightBitReplies;
    return JoinParameters({kConformanceLevelBase + Parser.VtLevel, sevenBit ? 1 : 0}) + "\"p";
}

std::string DescribeProtection() {
    return Parser.CurrentAttribute.Second.Has(SecondFlag::Protected) ? "1\"q" : "0\"q";
}

std::string DescribeScrollRegion() {
    // The margins are stored from zero but reported from one: rows 0 to 23 give "1;24r".
    return JoinParameters({Modes.ScrollTop + 1, Modes.ScrollBottom + 1}) + 'r';
}

// The control sequence, without its introducer, that would restore the setting.
std::optional<std::string> DescribeSetting(std::string_view request) {
    if (request.starts_with("\"p")) return DescribeConformanceLevel();      // DECSCL
    if (request.starts_with("\"q")) return DescribeProtection();            // DECSCA
    if (request == "m") return DescribeRendition(Parser.CurrentAttribute);  // SGR
    if (request == "r") return DescribeScrollRegion();                      // DECSTBM
    return std::nullopt;
}

void ReplySettingRequest(std::string_view request) {
    const auto setting = DescribeSetting(request);
    const bool swapped = Settings.TerminalFlags.Has(TerminalFlag::SwapSettingRequestCodes);
    // Without the flag a known setting answers 0 and an unknown one 1; with it the codes change
    // places. An unknown setting sends the code with no text after it.
    const std::string validity = setting.has_value() == swapped ? "1$r" : "0$r";
    SendDcsReply(validity + setting.value_or(""));
}

void SetUnitId(std::string_view text) {
    if (Settings.TerminalFlags.Has(TerminalFlag::LockUnitId)) return;
    // Length and digits are checked before anything is stored, so a malformed string leaves the
    // old identifier untouched.
    if (text.size() != kUnitIdLength || !std::ranges::all_of(text, IsHexDigit)) return;
    Settings.UnitId = text;
    std::ranges::transform(Settings.UnitId, Settings.UnitId.begin(), ToUpperAscii);
}

}  // namespace

void RunDcsString(Byte final, std::string_view text) {
    if (AllIntermediates() == "$" && final == 'q') return ReplySettingRequest(text);  // DECRQSS
    if (AllIntermediates() == "!" && final == '{') return SetUnitId(text);            // DECSTUI
}

}  // namespace velm
