#include "core/engine/replies/palette.h"

#include <algorithm>
#include <array>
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
constexpr int kDarkestGrey = 8;
constexpr int kGreyStep = 10;

constexpr int kBackgroundEntry = 0;
constexpr int kForegroundEntry = 7;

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
    auto entry = std::copy(kBaseColors.begin(), kBaseColors.end(), palette.begin());
    for (const auto red : kCubeLevels) {
        for (const auto green : kCubeLevels) {
            for (const auto blue : kCubeLevels) *entry++ = Rgb(red, green, blue);
        }
    }
    for (int grey = kDarkestGrey; entry != palette.end(); grey += kGreyStep) {
        *entry++ = Rgb(grey, grey, grey);
    }
    if (Settings.ColorFlags.Has(ColorFlag::PaletteFollowsVtPair)) {
        palette[kBackgroundEntry] = Display.VtColors.Back;
        palette[kForegroundEntry] = Display.VtColors.Fore;
    }
}

Color GetPaletteColor(int index) {
    return Display.ColorPalette[index >= 0 && index < kPaletteSize ? index : 0];
}

void SwapColorPairs(ColorPair& normal, ColorPair& reverse,
                    std::initializer_list<ColorPair*> others) {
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
