/*
 * Checks which text and background colour a cell is drawn with, given its attribute, the colour
 * flags and whether it is selected. ChooseCellColors and ChooseEraseColor read the global Settings
 * and Display, so the fixture fills both before each test. The values it puts there differ from
 * one another, so a result tells exactly which entry or pair it came from.
 */
#include "core/engine/replies/cell_colors.h"

#include <gtest/gtest.h>

#include "core/engine/display_state.h"
#include "core/engine/replies/palette.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

using enum CellFlag;

// Each palette entry is its own number, and each colour of a pair is told from all the others.
enum : Color {
    // The pair colours start just past the palette, so none of them can be mistaken for an entry
    // number.
    kVtFore = kPaletteSize,
    kVtBack,
    kBoldFore,
    kBoldBack,
    kBlinkFore,
    kBlinkBack,
    kReverseFore,
    kReverseBack,
    kUrlFore,
    kUrlBack,
};
constexpr int kUnset = -1;

constexpr std::uint16_t kDefaults = 0x7F;
// These values differ from kDefaults by whole bits: this one lacks the lowest, kNoAnsi lacks 0x08,
// kEightColors lacks the lowest three, and kWithUrls adds 0x80. kNoPairs keeps just the low four.
constexpr std::uint16_t kBoldNotBright = 0x7E;
constexpr std::uint16_t kEightColors = 0x78;
constexpr std::uint16_t kNoAnsi = 0x77;
constexpr std::uint16_t kNoPairs = 0x0F;
constexpr std::uint16_t kWithUrls = 0xFF;

// An unset colour is stored as 255, because -1 is cut to a byte. The flags in Second are therefore
// what tells it from the real entry 255.
CellAttribute Attribute(Flags<CellFlag> bits, int fore = kUnset, int back = kUnset) {
    CellAttribute attribute{
        bits, {}, static_cast<std::uint8_t>(fore), static_cast<std::uint8_t>(back)};
    attribute.Second.Set(SecondFlag::ForegroundSet, fore != kUnset);
    attribute.Second.Set(SecondFlag::BackgroundSet, back != kUnset);
    return attribute;
}

class CellColorsTest : public testing::Test {
protected:
    // Both structures are globals, so they are set anew for each test and nothing carries over
    // from an earlier one.
    CellColorsTest() {
        Settings = {};
        for (int index = 0; index < kPaletteSize; ++index) Display.ColorPalette[index] = index;
        Display.VtColors = {kVtFore, kVtBack};
        Display.BoldColors = {kBoldFore, kBoldBack};
        Display.BlinkColors = {kBlinkFore, kBlinkBack};
        Display.ReverseColors = {kReverseFore, kReverseBack};
        Display.UrlColors = {kUrlFore, kUrlBack};
    }
};

// Numbers 1 to 7 and 9 to 15 trade places, so a plain 1 is drawn with entry 9. Bold undoes this
// for the text and blink for the background: bold with 1 on 1 gives {1, 9}. Entries 0 and 8 stay,
// except that an emphasised 0 becomes 8. Reverse swaps the two sides, but its own pair is used as
// it stands. Selecting a reversed cell cancels the reversal, so Reversed is then false.
TEST_F(CellColorsTest, FollowTheAttributeAndTheColorFlags) {
    const struct {
        const char* Name;
        std::uint16_t ColorFlags;
        CellAttribute Cell;
        CellColors Expected;
        bool Selected = false;
    } cases[] = {
        {"plain", kDefaults, {}, {kVtFore, kVtBack}},
        {"low numbers take the upper half", kDefaults, Attribute({}, 1, 7), {9, 15}},
        {"high numbers take the lower half", kDefaults, Attribute({Bold, Blink}, 9, 15), {1, 7}},
        {"black and grey stay", kDefaults, Attribute({}, 0, 8), {0, 8}},
        {"indexed colours stay", kDefaults, Attribute({Bold, Blink}, 17, 255), {17, 255}},
        {"bold emphasises the text", kDefaults, Attribute({Bold}, 1, 1), {1, 9}},
        {"blink emphasises the background", kDefaults, Attribute({Blink}, 1, 1), {9, 1}},
        {"emphasised black is grey", kDefaults, Attribute({Bold, Blink}, 0, 0), {8, 8}},
        {"no emphasis", kBoldNotBright, Attribute({Bold, Blink}, 1, 0), {9, 0}},
        {"a pair fills the unset side", kDefaults, Attribute({Bold}, 20), {20, kBoldBack}},
        {"blink before bold", kDefaults, Attribute({Bold, Blink}), {kBlinkFore, kBlinkBack}},
        {"bold before URL", kWithUrls, Attribute({Bold, Url}), {kBoldFore, kBoldBack}},
        {"URL", kWithUrls, Attribute({Url}), {kUrlFore, kUrlBack}},
        {"pairs off", kNoPairs, Attribute({Bold, Blink, Url}), {kVtFore, kVtBack}},
        {"numbers off", kNoAnsi, Attribute({}, 1, 2), {kVtFore, kVtBack}},
        {"eight colours keep their half", kEightColors, Attribute({}, 1, 2), {1, 2}},
        {"eight colours yield", kEightColors, Attribute({Bold}, 1, 2), {kBoldFore, kBoldBack}},
        {"plain reverse", kDefaults, Attribute({Reverse}), {kReverseFore, kReverseBack, true}},
        {"reverse pair off", kNoPairs, Attribute({Reverse}), {kVtBack, kVtFore, true}},
        {"reverse with a text colour", kDefaults, Attribute({Reverse}, 20), {kVtBack, 20, true}},
        {"reverse on colour", kDefaults, Attribute({Reverse}, kUnset, 20), {20, kVtFore, true}},
        {"bold reverse", kDefaults, Attribute({Reverse, Bold}), {kBoldBack, kBoldFore, true}},
        {"selected", kDefaults, {}, {kVtBack, kVtFore, true}, true},
        {"selected reverse", kDefaults, Attribute({Reverse}), {kVtFore, kVtBack}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // The flags are read from Settings during the call, so they must be in place before it.
        Settings.ColorFlags = Flags<ColorFlag>(test.ColorFlags);
        const CellColors colors = ChooseCellColors(test.Cell, test.Selected);
        EXPECT_EQ(colors.Text, test.Expected.Text);
        EXPECT_EQ(colors.Background, test.Expected.Background);
        EXPECT_EQ(colors.Reversed, test.Expected.Reversed);
    }
}

// The attribute carries blink, reverse and a text colour on purpose, to show that none of them
// matters. The numbers still trade places with the flags cleared: 1 gives entry 9, and an unset
// background gives the normal one.
TEST_F(CellColorsTest, EraseColorIgnoresRenditionAndColorFlags) {
    Settings.ColorFlags = {};
    const std::pair<int, Color> cases[] = {{kUnset, kVtBack}, {0, 0}, {1, 9}, {8, 8}, {9, 1},
                                           {17, 17}};
    for (const auto& [number, color] : cases) {
        EXPECT_EQ(ChooseEraseColor(Attribute({Blink, Reverse}, 3, number)), color) << number;
    }
}

}  // namespace
}  // namespace velm
