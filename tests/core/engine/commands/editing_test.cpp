/*
 * Checks erasing, inserting, deleting and filling on small pages, and what is drawn for it. The
 * tables feed a prepared grid followed by one edit and compare the lines and the cursor; other
 * tests read the attributes of single cells or the runs recorded by Windowless. Recording starts
 * when RecordsDrawing is set, so a test sets it after its preparation. Wide characters take two
 * cells, and an edit that touches one half has to deal with the other.
 */
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

using EditingTest = TerminalTest;

// Three full rows of a page of 6 by 4, with the cursor on the i.
const std::string kGrid = "abcdef\r\nghijkl\r\nmnopqr\e[2;3H";

TEST_F(EditingTest, Erases) {
    // Erasing up to the cursor includes its own cell, so EL 1 blanks ghi. Rectangles are given as
    // top, left, bottom, right; an edge beyond the page is cut back, a missing right edge means
    // the last column, and a rectangle inside out does nothing. In origin mode the rows count from
    // the margin: row 2 of the region 2;3 is the third row, which keeps mnop.
    ExpectScreens(
        {
            {"EL 0", kGrid + "\e[K", {"abcdef", "gh", "mnopqr"}, {2, 1}},
            {"EL 1", kGrid + "\e[1K", {"abcdef", "   jkl", "mnopqr"}, {2, 1}},
            {"EL 2", kGrid + "\e[2K", {"abcdef", "", "mnopqr"}, {2, 1}},
            {"ED 0", kGrid + "\e[J", {"abcdef", "gh"}, {2, 1}},
            {"ED 1", kGrid + "\e[1J", {"", "   jkl", "mnopqr"}, {2, 1}},
            {"ED 3 and EL 3 do nothing",
             kGrid + "\e[3J\e[3K",
             {"abcdef", "ghijkl", "mnopqr"},
             {2, 1}},
            {"ECH", kGrid + "\e[2X", {"abcdef", "gh  kl", "mnopqr"}, {2, 1}},
            {"ECH stops at the edge", kGrid + "\e[99X", {"abcdef", "gh", "mnopqr"}, {2, 1}},
            {"DECERA", kGrid + "\e[2;2;99;4$z", {"abcdef", "g   kl", "m   qr"}, {2, 1}},
            {"DECERA in origin mode",
             kGrid + "\e[2;3r\e[?6h\e[2;5;9$z",
             {"abcdef", "ghijkl", "mnop"},
             {0, 1}},
            {"DECERA inside out", kGrid + "\e[3;4;2;1$z", {"abcdef", "ghijkl", "mnopqr"}, {2, 1}},
            {"private rectangle", kGrid + "\e[>3;1;5;2J", {"abcd", "ghij", "mnopqr"}, {2, 1}},
            {"private range",
             kGrid + "\e[>3;4;5K\e[>3;2;1K\e[>3;50;60K",
             {"abcdef", "ghi  l", "mnopqr"},
             {2, 1}},
            {"private range of one column",
             kGrid + "\e[>3;5;5K",
             {"abcdef", "ghij l", "mnopqr"},
             {2, 1}},
        },
        PageSize(6, 4));
}

TEST_F(EditingTest, SelectiveErasingSparesProtectedCells) {
    // The capitals are the protected cells. D follows a rendition reset and is still protected, so
    // only the protection sequence itself, with no parameter or with 2, ends it. The cursor ends
    // on the j.
    const std::string grid = "ab\e[1\"qC\e[mD\e[\"qef\r\ngh\e[1\"qI\e[2\"qjkl\r\nmn\e[2;4H";
    ExpectScreens(
        {
            {"DECSEL 0", grid + "\e[?K", {"abCDef", "ghI", "mn"}, {3, 1}},
            {"DECSEL 1", grid + "\e[?1K", {"abCDef", "  I kl", "mn"}, {3, 1}},
            {"DECSED 0", grid + "\e[?J", {"abCDef", "ghI"}, {3, 1}},
            {"DECSED 1", grid + "\e[?1J", {"  CD", "  I kl", "mn"}, {3, 1}},
            {"DECSED 2", grid + "\e[?2J", {"  CD", "  I"}, {3, 1}},
            {"DECSERA", grid + "\e[1;2;2;5${", {"a CD f", "g I  l", "mn"}, {3, 1}},
            {"plain erasing does not", grid + "\e[1J", {"", "    kl", "mn"}, {3, 1}},
        },
        PageSize(6, 4));
}

TEST_F(EditingTest, ErasedCellsKeepWhatTheirFormSays) {
    // Plain erasing gives the blanks the current colours only; bold, underline and protection stay
    // behind.
    Feed("\e[1;4;31;42m\e[1\"q\e[K");
    EXPECT_EQ(CellAt(5, 0).Attribute,
              (CellAttribute{{}, {SecondFlag::ForegroundSet, SecondFlag::BackgroundSet}, 1, 2}));

    // Selective erasing works the other way: it replaces the character but leaves the cell its own
    // reverse and colour, although the current rendition is plain by now. Only the mark for the
    // line-drawing glyph goes.
    Feed("\ec\e[7;34m\e(0q\e[m\e[?2K");
    EXPECT_EQ(CellAt(0, 0).Character, ' ');
    EXPECT_EQ(CellAt(0, 0).Attribute,
              (CellAttribute{{CellFlag::Reverse}, {SecondFlag::ForegroundSet}, 4}));

    // At the left edge, back index shifts the page, and the new column takes the default look, not
    // the current green.
    Feed("\e[42m\r\e6");
    EXPECT_EQ(CellAt(0, 0).Attribute, DefaultAttribute);
}

TEST_F(EditingTest, InsertsAndDeletes) {
    // Setting margins sends the cursor home, which decides the region cases: with 1;2 it is inside
    // and nine inserted lines clear just those two rows, with 2;3 it is above and nothing happens.
    // SM reads only its first parameter, so 4;20 turns on insert mode but not new-line mode, and c
    // keeps its column after the line feed.
    ExpectScreens(
        {
            {"ICH", kGrid + "\e[2@", {"abcdef", "gh  ij", "mnopqr"}, {2, 1}},
            {"DCH", kGrid + "\e[2P", {"abcdef", "ghkl", "mnopqr"}, {2, 1}},
            {"both stop at the edge", kGrid + "\e[99@\e[A\e[99P", {"ab", "gh", "mnopqr"}, {2, 0}},
            {"insert mode", kGrid + "\e[4hX中", {"abcdef", "ghX中i", "mnopqr"}, {5, 1}},
            {"SM takes one parameter", "a\r\e[4;20hb\nc", {"ba", " c"}, {2, 1}},
            {"IL", kGrid + "\e[2L", {"abcdef", "", "", "ghijkl"}, {2, 1}},
            {"DL", kGrid + "\e[M", {"abcdef", "mnopqr"}, {2, 1}},
            {"IL stays in the region", kGrid + "\e[1;2r\e[9L", {"", "", "mnopqr"}, {0, 0}},
            {"nothing outside the region",
             kGrid + "\e[2;3r\e[L\e[M",
             {"abcdef", "ghijkl", "mnopqr"},
             {0, 0}},
            {"back index at the edge", kGrid + "\r\e6", {" abcde", " ghijk", " mnopq"}, {0, 1}},
            {"forward index at the edge", kGrid + "\e[6G\e9", {"bcdef", "hijkl", "nopqr"}, {5, 1}},
        },
        PageSize(6, 4));
}

TEST_F(EditingTest, Fills) {
    // The second number picks the side of the cursor and the third the length, cut at the page
    // edge; the cursor stays. In the last column there is nothing to the right, and the line goes
    // into the column before it, index 2 of 4. A page of one column has no such place, so nothing
    // is drawn.
    ExpectScreens(
        {
            {"line above", "\e[2;2H\e[>5;3;99K", {" ───"}, {1, 1}},
            {"line below", "\e[2;2H\e[>5;4;2K", {"", "", " ──"}, {1, 1}},
            {"line to the left", "\e[2;2H\e[>5;5;99K", {"", "│", "│"}, {1, 1}},
            {"to the right of the last column", "\e[4G\e[>5;6;1K", {"  │"}, {3, 0}},
            {"off the page", "\e[>5;3;1K\e[>5;5;1K\e[3H\e[>5;4;1K", {}, {0, 2}},
            {"in one column", "\e[>5;6;3K", {}, {0, 0}, PageSize(1, 3)},
            {"DECALN", "\e[2;3r\e[2;2H\e#8\e[9B", {"EEEE", "EEEE", "EEEE"}, {0, 2}},
            {"double-height lines do nothing", "\e#3", {}, {0, 0}},
        },
        PageSize(4, 3));
}

TEST_F(EditingTest, NeverLeavesHalfACharacter) {
    // Three wide characters fill columns 0 to 5, and CR puts the cursor on the first half of the
    // first.
    const std::string wide = "中文字\r";
    // When an edit covers one half, the other becomes a blank. ECH of 3 clears columns 0 to 2, so
    // column 3 goes as well and 字 remains at column 4. DCH of 3 removes 中 and half of 文, whose
    // other half is left as one blank before 字. An insertion that pushes 字 half over the edge
    // drops it whole.
    ExpectScreens(
        {
            {"narrow over a first half", wide + "a", {"a 文字"}, {1, 0}},
            {"narrow over a second half", wide + "\e[Ca", {" a文字"}, {2, 0}},
            {"wide over two halves", wide + "\e[C汉", {" 汉 字"}, {3, 0}},
            {"ECH ending inside", wide + "\e[3X", {"    字"}, {0, 0}},
            {"EL 1 on a first half", wide + "\e[3G\e[1K", {"    字"}, {2, 0}},
            {"EL 0 on a second half", wide + "\e[4G\e[K", {"中"}, {3, 0}},
            {"DCH on a second half", wide + "\e[C\e[P", {" 文字"}, {1, 0}},
            {"DCH ending inside", wide + "\e[3P", {" 字"}, {0, 0}},
            {"ICH pushing one off", wide + "\e[@", {" 中文"}, {0, 0}},
            {"insert mode pushing one off", wide + "\e[4ha", {"a中文"}, {1, 0}},
            {"rectangle", wide + "\e[1;2;1;3$z", {"    字"}, {0, 0}},
            {"selective rectangle", wide + "\e[1;2;1;3${", {"    字"}, {0, 0}},
            {"page shift", wide + "\e[6G\e9", {" 文字"}, {5, 0}},
            {"box line", wide + "\e[>5;6;1K", {" │文字"}, {0, 0}},
        },
        PageSize(6, 2));
}

TEST_F(EditingTest, DrawsTheHalvesThatItBlanks) {
    Feed("中文字\e[2G");
    Windowless.RecordsDrawing = true;
    Feed("汉");
    // The new character covers columns 1 and 2, the inner halves of its neighbours. Both are
    // blanked first and the character is drawn last, since the second blank run would otherwise
    // wipe out its right half.
    const std::vector<DrawnRun> expected{{{0, 0}, "  "}, {{2, 0}, "  "}, {{1, 0}, "\xBA\xBA"}};
    EXPECT_EQ(Windowless.DrawnRuns, expected);
}

TEST_F(EditingTest, DrawsCharactersInRunsThatEndAtMovesAndRenditions) {
    Windowless.RecordsDrawing = true;
    // After abc the cursor is at 3; back index takes it to 2 for the d, forward index from 3 to 4
    // for the e. Each jump ends a run, as do the change to bold and the new line.
    Feed("abc\e6d\e9e\e[1mfg\r\nh");
    const std::vector<DrawnRun> expected{
        {{0, 0}, "abc"}, {{2, 0}, "d"}, {{4, 0}, "e"}, {{5, 0}, "fg"}, {{0, 1}, "h"}};
    EXPECT_EQ(Windowless.DrawnRuns, expected);
}

TEST_F(EditingTest, KeepsContinuationMarksWhereTheSettingsAskForThem) {
    Start(PageSize(4, 5), [](auto& settings) { settings.LineContinuation = true; });
    // Builds one sign for each row from its first cell: a plus if the row continues the one above.
    const auto marks = [] {
        std::string rows;
        for (int row = 0; row < Display.ScreenRows; ++row) {
            rows += CellAt(0, row).Attribute.Bits.Has(CellFlag::LineContinued) ? '+' : '-';
        }
        return rows;
    };
    // The 中 does not fit in the one column after efg and moves down. After hi the row is full, so
    // the tab wraps to an empty row, which counts as continued; the j follows a real line end and
    // does not.
    Feed("abcdefg中hi\t\r\nj");
    EXPECT_EQ(Page(), (Lines{"abcd", "efg", "中hi", "", "j"}));
    EXPECT_EQ(marks(), "-+++-");
    // The column left empty before the wide character carries the mark too.
    EXPECT_TRUE(CellAt(3, 1).Attribute.Bits.Has(CellFlag::LineContinued));
    // The second row keeps its own mark when overwritten and erased, but the third no longer
    // continues it.
    Feed("\e[2Hx\e[2K");
    EXPECT_EQ(marks(), "-+-+-");
}

}  // namespace
}  // namespace velm
