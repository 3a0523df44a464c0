/*
 * Builds the indexed palette and holds the operations on it and on the colour pairs in Display.
 * The built palette is computed at compile time and never changes; InitColorPalette256 copies it
 * into Display, where entries may then differ. InitColorPairs has to run before
 * InitColorPalette256, which may take two entries from the normal text pair. The nearest-colour
 * search works on the built palette, while GetPaletteColor reads the one in force.
 */
#include "core/engine/replies/palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/engine/display_state.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

constexpr std::array<Color, kBaseColorCount> kBaseColors = {
    Rgb(0, 0, 0),     Rgb(187, 0, 0),    Rgb(0, 187, 0),    Rgb(187, 187, 0),
    Rgb(0, 0, 187),   Rgb(187, 0, 187),  Rgb(0, 187, 187),  Rgb(187, 187, 187),
    Rgb(85, 85, 85),  Rgb(255, 85, 85),  Rgb(85, 255, 85),  Rgb(255, 255, 85),
    Rgb(85, 85, 255), Rgb(255, 85, 255), Rgb(85, 255, 255), Rgb(255, 255, 255),
};
constexpr std::array<std::uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kCubeSide = static_cast<int>(kCubeLevels.size());
// 16 + 6 * 6 * 6 = 232, which leaves 24 entries for the greys.
constexpr int kFirstGreyEntry = kBaseColorCount + kCubeSide * kCubeSide * kCubeSide;
constexpr int kDarkestGrey = 8;
constexpr int kGreyStep = 10;

constexpr int kBackgroundEntry = 0;
constexpr int kForegroundEntry = 7;

// The palette before OSC 4 or the colour pairs change it: the base colours, a 6x6x6 cube, and a
// ramp of greys.
constexpr std::array<Color, kPaletteSize> kBuiltPalette = [] {
    std::array<Color, kPaletteSize> palette{};
    auto entry = std::copy(kBaseColors.begin(), kBaseColors.end(), palette.begin());
    // Blue varies fastest and red slowest; NearestExtendedColor relies on this order to compute an
    // entry from its levels.
    for (const auto red : kCubeLevels) {
        for (const auto green : kCubeLevels) {
            for (const auto blue : kCubeLevels) *entry++ = Rgb(red, green, blue);
        }
    }
    // Ends when the palette is full: 24 greys, from 8 to 238.
    for (int grey = kDarkestGrey; entry != palette.end(); grey += kGreyStep) {
        *entry++ = Rgb(grey, grey, grey);
    }
    return palette;
}();

// Only compared, never shown, so the root is not needed. The largest value, 3 * 255 * 255 =
// 195075, fits an int.
int SquaredDistance(Color a, Color b) {
    const auto square = [](int difference) { return difference * difference; };
    return square(RedOf(a) - RedOf(b)) + square(GreenOf(a) - GreenOf(b)) +
           square(BlueOf(a) - BlueOf(b));
}

}  // namespace

void InitColorPairs() {
    Display.VtColors = Settings.VtColorPair;
    Display.BoldColors = Settings.BoldColorPair;
    Display.BlinkColors = Settings.BlinkColorPair;
    Display.ReverseColors = Settings.ReverseColorPair;
    Display.UrlColors = Settings.UrlColorPair;
}

void InitColorPalette256() {
    auto& palette = Display.ColorPalette;
    // Overwrites the built entries as a whole, so changes made to them earlier are lost.
    std::copy(kBuiltPalette.begin(), kBuiltPalette.end(), palette.begin());
    if (Settings.ColorFlags.Has(ColorFlag::PaletteFollowsVtPair)) {
        palette[kBackgroundEntry] = Display.VtColors.Back;
        palette[kForegroundEntry] = Display.VtColors.Fore;
    }
}

// The cube is a grid, so each component finds its level alone; lower levels make lower entries.
int NearestExtendedColor(Color color) {
    const auto level = [](int component) {
        const auto nearer = [component](int a, int b) {
            return std::abs(a - component) < std::abs(b - component);
        };
        // The first of equal minima wins, so 115, midway between 95 and 135, takes 95.
        return static_cast<int>(std::ranges::min_element(kCubeLevels, nearer) -
                                kCubeLevels.begin());
    };
    // For (100, 100, 100) each level is 1, which gives 16 + (1 * 6 + 1) * 6 + 1 = 59 at a squared
    // distance of 75. Grey 98 in entry 241 is only 12 away and replaces it below.
    int nearest = kBaseColorCount +
                  (level(RedOf(color)) * kCubeSide + level(GreenOf(color))) * kCubeSide +
                  level(BlueOf(color));
    int nearestDistance = SquaredDistance(kBuiltPalette[nearest], color);
    for (int grey = kFirstGreyEntry; grey < kPaletteSize; ++grey) {
        const int distance = SquaredDistance(kBuiltPalette[grey], color);
        // Strict, so that a tie keeps the lower entry.
        if (distance < nearestDistance) {
            nearest = grey;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Color GetPaletteColor(int index) {
    return Display.ColorPalette[index >= 0 && index < kPaletteSize ? index : 0];
}

void SwapColorPairs(ColorPair& normal, ColorPair& reverse,
                    std::initializer_list<ColorPair*> others) {
    // With a reverse pair of its own, the screen exchanges whole pairs; otherwise the normal pair
    // turns over and the reverse pair is untouched. Either way a second call undoes the first,
    // provided that the flag has not changed in between.
    if (Settings.ColorFlags.Has(ColorFlag::ReversePair)) {
        std::swap(normal, reverse);
    } else {
        std::swap(normal.Fore, normal.Back);
    }
    for (ColorPair* pair : others) std::swap(pair->Fore, pair->Back);
}

void SwapScreenColors() {
    SwapColorPairs(Display.VtColors, Display.ReverseColors,
                   {&Display.BoldColors, &Display.BlinkColors, &Display.UrlColors});
}

}  // namespace velm
