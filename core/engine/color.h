// Colours, laid out as Windows has them (0x00BBGGRR).
#pragma once

#include <cstdint>

namespace velm {

using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red | green << 8 | blue << 16;
}
constexpr std::uint8_t RedOf(Color color) {
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GreenOf(Color color) {
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t BlueOf(Color color) {
    return static_cast<std::uint8_t>(color >> 16);
}

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);

struct ColorPair {
    Color Fore = kBlack;
    Color Back = kBlack;

    bool operator==(const ColorPair&) const = default;
};

// The palette begins with the eight ANSI colours and a second version of each.
inline constexpr int kAnsiColorCount = 8;
inline constexpr int kBaseColorCount = 16;
inline constexpr int kPaletteSize = 256;

}  // namespace velm
