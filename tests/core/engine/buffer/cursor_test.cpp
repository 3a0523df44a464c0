/*
 * Feeds cursor sequences and text to a terminal and compares the page and the final cursor with
 * tables. A row holds a name, the input, the expected lines, the expected cursor and, where
 * needed, a change of settings or page size. The sequences count rows and columns from 1, but the
 * expected cursor is a column and a row counted from 0.
 */
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

using CursorTest = TerminalTest;

TEST_F(CursorTest, MovesAndStopsAtEdgesAndMargins) {
    // Rows 5 to 20 are indexes 4 to 19 in the expected positions.
    const std::string region = "\e[5;20r";
    // A margin stops a relative move only if the cursor meets it on its way. From row 23, 50 up
    // end at the top margin, index 4, while from row 2, already above the region, 5 up reach row
    // 0. Setting margins also homes the cursor, which the empty region 5;5 must not do: it stays
    // at {2, 2}. In origin mode rows count from the top margin, so 2;2 becomes {1, 5}.
    ExpectScreens({
        {"CUP", "\e[3;7H", {}, {6, 2}},
        {"CUP defaults", "\e[3;7H\e[0H", {}, {0, 0}},
        {"HVP clamps", "\e[999;999f", {}, {79, 23}},
        {"huge numbers saturate", "\e[5;5H\e[99999999999999999999B\e[4294967297C", {}, {79, 23}},
        {"relative moves", "\e[10;10H\e[2A\e[4C\e[B\e[0D", {}, {12, 8}},
        {"their other names", "\e[10;10H\e[2k\e[4a\e[e\e[j", {}, {12, 8}},
        {"CHA and VPA", "\e[9G\e[4d", {}, {8, 3}},
        {"HPA", "\e[200`", {}, {79, 0}},
        {"CNL", "\e[5;5H\e[2E", {}, {0, 6}},
        {"CPL", "\e[5;5H\e[2F", {}, {0, 2}},
        {"NEL and IND", "ab\eE\eD", {"ab"}, {0, 2}},
        {"up, above the region", region + "\e[2H\e[5A", {}, {0, 0}},
        {"up, from below the region", region + "\e[23H\e[50A", {}, {0, 4}},
        {"down, inside the region", region + "\e[9H\e[50B", {}, {0, 19}},
        {"down, below the region", region + "\e[23H\e[9B", {}, {0, 23}},
        {"origin mode goes home", region + "\e[?6h", {}, {0, 4}},
        {"origin mode counts from the margin", region + "\e[?6h\e[2;2H", {}, {1, 5}},
        {"origin mode clamps", region + "\e[?6h\e[99d", {}, {0, 19}},
        {"an empty region is ignored", "\e[3;3H\e[5;5r", {}, {2, 2}},
        {"BS stops at the left edge", "\e[4H\b", {}, {0, 3}},
        {"reverse wrap", "\b\e[4H\b", {}, {79, 2}, WithFlag(TerminalFlag::ReverseWrap)},
        {"back and forward index", "\e[6G\e6\e6\e9", {}, {4, 0}},
    });
}

TEST_F(CursorTest, WrapsOnlyWhenTheNextCharacterComes) {
    // Filling the last column leaves the cursor there with a wrap due, hence {79, 0} after xy;
    // only z moves on to the next row. A tab performs a due wrap and then goes to column 8, so y
    // ends at {9, 1}. A tab past the last stop reaches column 79 and leaves a wrap due itself,
    // unless TabNoWrap is set. A wide character that meets a single free column moves down whole,
    // and without autowrap it is not drawn.
    ExpectScreens({
        {"full line", "\e[79Gxy", {At(78, "xy")}, {79, 0}},
        {"next character", "\e[79Gxyz", {At(78, "xy"), "z"}, {1, 1}},
        {"CR cancels it", "\e[79Gxy\rz", {"z" + At(77, "xy")}, {1, 0}},
        {"autowrap off", "\e[?7l\e[79Gxyz", {At(78, "xz")}, {79, 0}},
        {"a tab performs it", "\e[80Gx\ty", {At(79, "x"), At(8, "y")}, {9, 1}},
        {"a tab past the last stop leaves one", "\e[75G\tx", {"", "x"}, {1, 1}},
        {"TabNoWrap",
         "\e[75G\tx\ty",
         {At(79, "x"), "y"},
         {1, 1},
         [](auto& settings) { settings.TabNoWrap = true; }},
        {"wide character in the last column", "\e[80G中", {"", "中"}, {2, 1}},
        {"the same without autowrap", "\e[?7l\e[80G中", {}, {79, 0}},
        {"wide character that just fits", "\e[79G中a", {At(78, "中"), "a"}, {1, 1}},
        {"one column", "ab中", {"a", "b"}, {0, 2}, PageSize(1, 5)},
        {"one cell", "abc\r\nd", {"d"}, {0, 0}, PageSize(1, 1)},
    });
}

TEST_F(CursorTest, FollowsTabStops) {
    // Setting a stop twice stores it once, or a single clear would still leave column 3. With 300
    // stops requested at columns 1 to 300, only the first 256 are kept: from column 256 the tab
    // finds none and runs to the last column, 499.
    ExpectScreens({
        {"every eight columns", "a\tb\tc", {"a       b       c"}, {17, 0}},
        {"CHT", "\e[3I", {}, {24, 0}},
        {"CBT", "\e[20G\e[2Z", {}, {8, 0}},
        {"CBT past the first", "\e[20G\e[9Z", {}, {0, 0}},
        {"set twice, cleared once", "\e[4G\eH\eH\e[g\r\t", {}, {8, 0}},
        {"set", "\e[4G\eH\r\t", {}, {3, 0}},
        {"all cleared", "\e[3g\t", {}, {79, 0}},
        {"eight columns have none", "\t", {}, {7, 0}, PageSize(8, 2)},
        {"room for 256",
         "\e[3g" + Repeat("\e[C\eH", 300) + "\e[257G\t",
         {},
         {499, 0},
         PageSize(500, 2)},
    });
}

TEST_F(CursorTest, LineEndsFollowModeAndSettings) {
    ExpectScreens({
        {"LF, VT and FF keep the column", "a\nb\vc\fd", {"a", " b", "  c", "   d"}, {4, 3}},
        {"new-line mode", "\e[20ha\nb", {"a", "b"}, {1, 1}},
        {"CR brings LF",
         "a\rb",
         {"a", "b"},
         {1, 1},
         [](auto& settings) { settings.CrReceiveMode = CrReceiveMode::CrAddsLf; }},
        {"LF brings CR",
         "a\nb",
         {"a", "b"},
         {1, 1},
         [](auto& settings) { settings.CrReceiveMode = CrReceiveMode::LfAddsCr; }},
    });
}

TEST_F(CursorTest, IsSavedWithRenditionSetsAndModes) {
    // Everything saved by the first part is changed before the restore, so each value that comes
    // back must come from the save. The q then shows the rendition and the character set at once.
    Feed("\e[3;4H\e[1;31m\e(0\e[?7l\e7\e[m\e(B\e[?7h\e[H\e8q");
    EXPECT_EQ(Cursor(), (CellPosition{4, 2}));
    EXPECT_EQ(
        CellAt(3, 2).Attribute,
        (CellAttribute{{CellFlag::Bold, CellFlag::SpecialGlyph}, {SecondFlag::ForegroundSet}, 1}));
    // Autowrap was off when saved, so B overwrites A in the last column instead of wrapping.
    Feed("\e[80GAB");
    EXPECT_EQ(Cursor(), (CellPosition{79, 2}));

    // Restoring without a save goes home. A saved column of 119 is cut to 79 when the page is 80
    // wide again.
    ExpectScreens({
        {"never saved", "\e[5;5H\e[u", {}, {0, 0}},
        {"a slot for each screen", "\e[2;2H\e[s\e[?47h\e[9;9H\e7\e[?47l\e8", {}, {1, 1}},
        {"limited to a smaller page", "\e[?3h\e[2;120H\e7\e[?3l\e8", {}, {79, 1}},
        {"forgotten by a soft reset", "\e[5;5H\e7\e[!p\e8", {}, {0, 0}},
    });
}

}  // namespace
}  // namespace velm
