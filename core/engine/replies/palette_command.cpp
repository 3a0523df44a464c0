/*
 * Answers or carries out one palette request and converts colour text into a colour.
 * RunPaletteCommand drops a request silently when indexed colours are off, the index is out of
 * range or the text does not parse. ParseColourSpec picks a notation by length, reads three
 * hexadecimal components and scales each to a byte.
 */
#include "core/engine/replies/palette_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/engine/replies/palette.h"
#include "core/engine/replies/replies.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

// A notation is told by its length. A component times Factor, shifted right by Shift, is a byte.
struct ColorNotation {
    std::size_t Length;
    const char* Format;
    unsigned Factor;
    unsigned Shift;
};

// The lengths must stay distinct, as the first match is taken. A single digit f becomes 15 * 17 =
// 255 after rgb: but 15 * 16 = 240 after #; longer components keep their top eight bits, so fff
// gives 4095 >> 4 = 255.
constexpr ColorNotation kNotations[] = {
    {9, "rgb:%1x/%1x/%1x", 17, 0}, {12, "rgb:%2x/%2x/%2x", 1, 0}, {15, "rgb:%3x/%3x/%3x", 1, 4},
    {18, "rgb:%4x/%4x/%4x", 1, 8}, {4, "#%1x%1x%1x", 16, 0},      {7, "#%2x%2x%2x", 1, 0},
    {10, "#%3x%3x%3x", 1, 4},      {13, "#%4x%4x%4x", 1, 8},
};

void ReportPaletteColor(int index) {
    const Color color = GetPaletteColor(index);
    // The sample text has the length of the result, and sizeof counts its terminator.
    char text[sizeof "rgb:rr/gg/bb"];
    std::snprintf(text, sizeof text, "rgb:%02x/%02x/%02x", RedOf(color), GreenOf(color),
                  BlueOf(color));
    SendOscReply(std::string("4;").append(std::to_string(index)).append(";").append(text));
}

}  // namespace

void RunPaletteCommand(int index, std::string_view text) {
    if (!Settings.ColorFlags.Has(ColorFlag::IndexedColors)) return;
    if (index < 0 || index >= kPaletteSize) return;
    if (text == "?") return ReportPaletteColor(index);
    if (const auto color = ParseColourSpec(text)) SetPaletteColor(index, *color);
}

std::optional<Color> ParseColourSpec(std::string_view text) {
    const auto* notation = std::ranges::find(kNotations, text.size(), &ColorNotation::Length);
    if (notation == std::end(kNotations)) return std::nullopt;

    std::array<unsigned, 3> components{};
    auto& [red, green, blue] = components;
    // Copied into a string because sscanf needs a terminator, which a view does not promise.
    const int read = std::sscanf(std::string(text).c_str(), notation->Format, &red, &green, &blue);
    if (read != std::ssize(components)) return std::nullopt;
    for (unsigned& component : components) {
        component = component * notation->Factor >> notation->Shift;
        // Plain digits cannot exceed a byte here, but sscanf also accepts a minus sign, and -1
        // becomes a huge unsigned number.
        if (component > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;
    }
    return Rgb(red, green, blue);
}

}  // namespace velm
