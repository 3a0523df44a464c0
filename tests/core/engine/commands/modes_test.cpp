/*
 * Feeds sequences that switch state on and off, then reads the result from a cell or from the
 * global Parser, Modes, Display and Settings. Renditions are checked through a character printed
 * after them. Three ways of starting over matter here: Start sets up a terminal with given
 * settings, ESC c resets fully, and the soft reset leaves some modes as they are.
 */
#include "core/engine/parser_state.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

using ModesTest = TerminalTest;

constexpr auto kFore = SecondFlag::ForegroundSet;
constexpr auto kBack = SecondFlag::BackgroundSet;

// A colour number counts only together with its kFore or kBack flag: a background of 0 with kBack
// is palette entry 0, without it the default.
CellAttribute Look(Flags<CellFlag> bits, Flags<SecondFlag> second = {}, Byte fore = 0,
                   Byte back = 0) {
    return {bits, second, fore, back};
}

// With colons the sub-parameters belong to one rendition: an incomplete colour is dropped and the
// next parameter still counts, and an extra field before red, green and blue is skipped. 4:0 and
// an unknown underline style give no underline.
TEST_F(ModesTest, RenditionsReachTheCells) {
    using enum CellFlag;
    // True colours become the nearest entry from 16 up. Cube entries are 16 + 36 * red + 6 * green
    // + blue with steps 0 to 5, so pure red is 16 + 180 = 196. Greys from 232 rise by 10 from 8,
    // so 128 is step 12, entry 244. A red of 155 is 20 away from both 135 and 175, and the lower
    // entry, 88, wins. An index of 257 keeps its low byte, 1, and a component of 999 counts as
    // 255.
    const std::pair<std::string, CellAttribute> cases[] = {
        {"\e[1;4;5;7m", Look({Bold, Underline, Blink, Reverse})},
        {"\e[1;4;5;7;22;25m", Look({Underline, Reverse})},
        {"\e[1;4;5;7;24;27;2;3;9;108m", Look({Bold, Blink})},
        {"\e[1;31m\e[m", Look({})},
        {"\e[37;40m", Look({}, {kFore, kBack}, 7, 0)},
        {"\e[90;107m", Look({}, {kFore, kBack}, 8, 15)},
        {"\e[31;42;39m", Look({}, {kBack}, 0, 2)},
        {"\e[31;42;49m", Look({}, {kFore}, 1, 0)},
        {"\e[38;5;196;48;5;257;1m", Look({Bold}, {kFore, kBack}, 196, 1)},
        {"\e[38;5m", Look({})},
        {"\e[4;38;2;255;0;1m", Look({Underline}, {kFore}, 196)},
        {"\e[38;2;1;4;5m", Look({}, {kFore}, 16)},
        {"\e[38;2;238;238;0;1m", Look({Bold}, {kFore}, 226)},
        {"\e[48;2;0;0;255;7m", Look({Reverse}, {kBack}, 0, 21)},
        {"\e[38;2;155;0;0;48;2;128;128;128m", Look({}, {kFore, kBack}, 88, 244)},
        {"\e[38;2;0;2;10m", Look({}, {kFore}, 16)},     // ties with 232: the lower entry wins
        {"\e[38;2;13;13;13m", Look({}, {kFore}, 232)},  // ties with 233
        {"\e[38;2;999;;m", Look({}, {kFore}, 196)},
        {"\e[1;48;2;5m", Look({Bold})},
        {"\e[4:3m", Look({Underline})},
        {"\e[1;4m\e[4:0m", Look({Bold})},
        {"\e[4:6;1:2m", Look({Bold})},
        {"\e[38:5:196;1m", Look({Bold}, {kFore}, 196)},
        {"\e[38:2:255:0:0m", Look({}, {kFore}, 196)},
        {"\e[38:2::255:0:0m", Look({}, {kFore}, 196)},
        {"\e[48:2:1:0:0:255;7m", Look({Reverse}, {kBack}, 0, 21)},
        {"\e[38:2:255:0;4m", Look({Underline})},
        {"\e[1\"q\e[1;0m", Look({}, {SecondFlag::Protected})},
        {"\e[>5;12;3K\e[>5;12;8K", Look({}, {kFore}, 4)},
    };
    for (const auto& [input, attribute] : cases) {
        // The full reset keeps renditions and protection of one case out of the next.
        Feed("\ec" + input + "x");
        EXPECT_EQ(CellAt(0, 0).Attribute, attribute) << input.substr(1);
    }

    Start([](auto& settings) { settings.ColorFlags = {ColorFlag::AnsiColors}; });
    // Without the brighter colours, 100 takes back what 31 and 42 set. Without 256 colours, 38
    // takes no parameters with it, so the 5 is read as blink.
    Feed("\e[31;42;100;91;38;5;9mx");
    EXPECT_EQ(CellAt(0, 0).Attribute, Look({Blink}));
    // The numbers of the colours must still be skipped: read as renditions, 4, 5 and 7 would
    // underline, blink and reverse.
    Feed("\ec\e[38;2;1;4;5;48;2;7;7;7mx");
    EXPECT_EQ(CellAt(0, 0).Attribute, Look({})) << "true colour without 256 colours";
    Feed("\ec\e[38:5:5;4mx");
    EXPECT_EQ(CellAt(0, 0).Attribute, Look({Underline})) << "a colour's index is no rendition";
}

TEST_F(ModesTest, FlagsAreSetResetAndClearedByTheRightResets) {
    struct Case {
        std::string Mode;
        // A reference, so each check reads the live value; a copy would stay as it was when the
        // table was built. It also means that Parser and Modes must remain the same objects
        // through Start.
        const bool& Flag;
        bool SurvivesSoftReset;
    };
    const Case cases[] = {
        {"4", Parser.InsertMode, false},          {"?1", Modes.AppCursorKeys, false},
        {"?6", Parser.OriginMode, false},         {"?66", Modes.AppKeypad, false},
        {"?7727", Modes.EscKeyMode, false},       {"?2004", Parser.BracketedPasteOn, true},
        {"?1004", Parser.FocusReportingOn, true}, {"?47", Parser.AlternateScreenActive, true},
    };
    Start([](auto& settings) { settings.MouseReportingAllowed = true; });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Mode);
        const std::string set = "\e[" + test.Mode + "h";
        Feed(set);
        EXPECT_TRUE(test.Flag);
        Feed("\e[" + test.Mode + "l");
        EXPECT_FALSE(test.Flag);
        // Sets the mode again because the line before has cleared it, so the reset has something
        // to undo.
        Feed(set + "\e[!p");
        EXPECT_EQ(test.Flag, test.SurvivesSoftReset);
        Feed(set + "\ec");
        EXPECT_FALSE(test.Flag);
    }

    Feed("\e[?7;8;25l\e=");
    EXPECT_FALSE(Parser.AutoWrap || Modes.AutoRepeat || Display.CursorEnabled || !Modes.AppKeypad);
    Feed("\e[!p");
    // Of these modes the soft reset brings back key repeat and the cursor, but leaves autowrap
    // off.
    EXPECT_TRUE(!Parser.AutoWrap && Modes.AutoRepeat && Display.CursorEnabled);
}

TEST_F(ModesTest, TheCursorsLookChangesOnlyWithPermission) {
    // Asks for a steady block, first by style number and then by mode, and must get neither.
    Feed("\e[2 q\e[33h");
    EXPECT_EQ(Settings.CursorShape, CursorShape::Underline);
    EXPECT_FALSE(Settings.SteadyCursor);

    Start([](auto& settings) { settings.PermissionBits = {Permission::CursorStyle}; });
    // The steps build on each other without a reset. In the style numbers odd is blinking and even
    // is steady, a missing one gives the blinking block, and the unknown 7 leaves the bar from the
    // step before.
    const std::tuple<const char*, CursorShape, bool> steps[] = {
        {"\e[ q", CursorShape::Block, false},
        {"\e[4 q", CursorShape::Underline, true},
        {"\e[5 q", CursorShape::Bar, false},
        {"\e[7 q", CursorShape::Bar, false},
        {"\e[33h\e[34l", CursorShape::Block, true},
        {"\e[?12h\e[34h", CursorShape::Underline, false},
    };
    for (const auto& [input, shape, steady] : steps) {
        Feed(input);
        // The one added skips the escape character, which would garble the message.
        EXPECT_EQ(Settings.CursorShape, shape) << input + 1;
        EXPECT_EQ(Settings.SteadyCursor, steady) << input + 1;
    }
}

TEST_F(ModesTest, ReverseScreenIsUndoneByAResetAndAfterAFlash) {
    const ColorPair normal{kBlack, kWhite};
    const ColorPair reversed{kWhite, kBlack};
    // Sent twice, because the second must not swap the colours back.
    Feed("\e[?5h\e[?5h");
    EXPECT_EQ(Display.VtColors, reversed);
    EXPECT_EQ(Display.BoldColors, reversed);
    // The flash reverses the screen for one pause and has to leave it normal again.
    Feed("\ec\eg");
    EXPECT_EQ(Display.VtColors, normal);
    EXPECT_EQ(Windowless.Pauses, 1);
    Feed("\e[?5h");
    EXPECT_EQ(Settings.VtColorPair, reversed);
}

TEST_F(ModesTest, TheBellFollowsItsSetting) {
    for (const BeepMode mode : {BeepMode::Off, BeepMode::Sound, BeepMode::Flash}) {
        Start([mode](auto& settings) { settings.BeepMode = mode; });
        Feed("\a");
        // The counters are compared with a bool, so the chosen mode must act exactly once and the
        // others not at all.
        EXPECT_EQ(Windowless.Beeps, mode == BeepMode::Sound);
        EXPECT_EQ(Windowless.Pauses, mode == BeepMode::Flash);
    }
}

TEST_F(ModesTest, TheConformanceLevelIsNeverRaisedAboveTheModels) {
    // The first number is 60 plus the level asked for: 65 asks for 5 and gets 3, the highest that
    // id 8 allows here, and 99 falls back to 1. A second parameter of 1 keeps replies in seven
    // bits; without it 65 turns on eight, but a terminal held at level 1 stays with seven.
    const std::tuple<int, const char*, int, bool> cases[] = {
        {0, "62", 1, false}, {8, "65", 3, true}, {8, "62;1", 2, false}, {8, "99", 1, false}};
    for (const auto& [id, parameters, level, eightBit] : cases) {
        Start([id = id](auto& settings) { settings.TerminalId = id; });
        Feed(std::string("\e[") + parameters + "\"p");
        EXPECT_EQ(Parser.VtLevel, level) << parameters;
        EXPECT_EQ(Modes.EightBitReplies, eightBit) << parameters;
    }
}

}  // namespace
}  // namespace velm
