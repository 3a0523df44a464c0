#include "core/engine/replies/cell_colors.h"

#include "core/engine/display_state.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

bool IsOn(ColorFlag flag) {
    return Settings.ColorFlags.Has(flag);
}

// The two halves of the first sixteen entries are exchanged, except for black and grey.
int PaletteEntryOf(int number) {
    const bool exchanged = number < kBaseColorCount && number % kAnsiColorCount != 0;
    return exchanged ? number ^ kAnsiColorCount : number;
}

// Bold emphasises a foreground and blink a background, by taking the other half's entry.
Color NumberedColor(int number, bool emphasised) {
    const bool otherHalf = emphasised && number < kAnsiColorCount && IsOn(ColorFlag::BoldIsBright);
    return Display.ColorPalette[PaletteEntryOf(number) ^ (otherHalf ? kAnsiColorCount : 0)];
}

// Null when no rendition of the cell has colours of its own.
const ColorPair* RenditionPair(Flags<CellFlag> bits) {
    if (IsOn(ColorFlag::BlinkPair) && bits.Has(CellFlag::Blink)) return &Display.BlinkColors;
    if (IsOn(ColorFlag::BoldPair) && bits.Has(CellFlag::Bold)) return &Display.BoldColors;
    if (IsOn(ColorFlag::UrlPair) && bits.Has(CellFlag::Url)) return &Display.UrlColors;
    return nullptr;
}

bool HasNumber(CellAttribute attribute, SecondFlag side) {
    return IsOn(ColorFlag::AnsiColors) && attribute.Second.Has(side);
}

// With only eight colours a rendition's pair holds over the colour numbers; with more, the
// numbers hold.
ColorPair UnreversedColors(CellAttribute attribute, const ColorPair* rendition) {
    const bool manyColors = Settings.ColorFlags.HasAny(
        {ColorFlag::BoldIsBright, ColorFlag::SixteenColors, ColorFlag::IndexedColors});
    if (rendition && !manyColors) return *rendition;

    const auto colorOf = [&](int number, CellFlag emphasis) {
        return manyColors ? NumberedColor(number, attribute.Bits.Has(emphasis))
                          : Display.ColorPalette[number];
    };
    ColorPair colors = rendition ? *rendition : Display.VtColors;
    if (HasNumber(attribute, SecondFlag::ForegroundSet)) {
        colors.Fore = colorOf(attribute.Foreground, CellFlag::Bold);
    }
    if (HasNumber(attribute, SecondFlag::BackgroundSet)) {
        colors.Back = colorOf(attribute.Background, CellFlag::Blink);
    }
    return colors;
}

}  // namespace

CellColors ChooseCellColors(CellAttribute attribute, bool selected) {
    const ColorPair* rendition = RenditionPair(attribute.Bits);
    const ColorPair colors = UnreversedColors(attribute, rendition);
    const bool reverse = attribute.Bits.Has(CellFlag::Reverse);
    if (selected == reverse) return {colors.Fore, colors.Back, false};

    const bool plain = !rendition && !HasNumber(attribute, SecondFlag::ForegroundSet) &&
                       !HasNumber(attribute, SecondFlag::BackgroundSet);
    if (reverse && plain && IsOn(ColorFlag::ReversePair)) {
        return {Display.ReverseColors.Fore, Display.ReverseColors.Back, true};
    }
    return {colors.Back, colors.Fore, true};
}

Color ChooseEraseColor(CellAttribute attribute) {
    return attribute.Second.Has(SecondFlag::BackgroundSet)
               ? Display.ColorPalette[PaletteEntryOf(attribute.Background)]
               : Display.VtColors.Back;
}

}  // namespace velm
