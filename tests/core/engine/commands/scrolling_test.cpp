/*
 * Feeds escape sequences to a small terminal and compares what left the top of the page, what
 * stayed on it and where the view stands. Input goes in through Feed, and Scrollback() and Page()
 * read the two parts of one ring of lines back. Each test starts its own terminal, since the
 * ring's size and the scrolling rules come from the settings.
 */
#include "core/engine/buffer/screen_buffer.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

const std::string kFive = "1\r\n2\r\n3\r\n4\r\n5";

class ScrollingTest : public TerminalTest {
protected:
    // The ring holds the page and the scrollback together: 7 lines with this five-row page leave
    // room for 2 lines of history.
    void StartWithRing(int lines) {
        Start([lines](auto& settings) {
            PageSize(4, 5)(settings);
            settings.ScrollbackLines = lines;
        });
    }
};

TEST_F(ScrollingTest, OnlyARegionFromTheTopFeedsTheScrollback) {
    struct Case {
        const char* Name;
        std::string Input;
        Lines Scrollback;
        Lines Page;
    };
    const Case cases[] = {
        {"line feed", "\r\n6", {"1"}, {"2", "3", "4", "5", "6"}},
        {"region from the top", "\e[1;3r\e[3H\nx", {"1"}, {"2", "3", "x", "4", "5"}},
        {"lower region", "\e[2;4r\e[4H\nx", {}, {"1", "3", "4", "x", "5"}},
        {"below the region", "\e[2;3r\e[5H\nx", {}, {"1", "2", "3", "4", "x"}},
        {"SU", "\e[2S", {"1", "2"}, {"3", "4", "5"}},
        {"SD", "\e[2T", {}, {"", "", "1", "2", "3"}},
        {"SU beyond the region", "\e[2;4r\e[99S", {}, {"1", "", "", "", "5"}},
        {"SD beyond the region", "\e[2;4r\e[99T", {}, {"1", "", "", "", "5"}},
        {"RI at the margin", "\e[2;4r\e[2H\eMx", {}, {"1", "x", "2", "3", "5"}},
        {"RI above the region", "\e[2;4r\eMx", {}, {"x", "2", "3", "4", "5"}},
        {"ED 2", "\e[2;3r\e[2J", {"1", "2", "3", "4", "5"}, {}},
        {"ED 0 at home", "\e[H\e[J", {}, {}},
        {"RIS", "\n\n\ec", {}, {}},
    };
    // Every position of the page in the ring, so that each operation also meets the ring's end.
    constexpr int kRing = 12;
    for (int turn = 0; turn <= 2 * kRing; ++turn) {
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << test.Name << " after " << turn << " lines");
            StartWithRing(kRing);
            // Line feeds on the bottom row turn the ring by that many blank lines. Then kFive is
            // written from home, so the case's own input meets the same five rows at each turn.
            Feed("\e[5H" + Repeat("\n", turn) + "\e[H" + kFive + test.Input);
            Lines scrollback = Scrollback();
            // The number of blank lines pushed out depends on the turn, so just the lines with
            // text are compared.
            std::erase(scrollback, "");
            EXPECT_EQ(scrollback, test.Scrollback);
            EXPECT_EQ(Page(), test.Page);
        }
    }
}

TEST_F(ScrollingTest, EraseAtHomeCanKeepThePage) {
    Start([](auto& settings) { settings.ClearOnHomeErase = true; });
    Feed("kept\e[H\e[J");
    EXPECT_EQ(Scrollback().front(), "kept");
}

TEST_F(ScrollingTest, AFullRingDropsItsOldestLinesAndCountsThem) {
    StartWithRing(7);
    Feed(kFive + "\r\n6\r\n7");
    const auto dropped = Buffer.LinesDropped;
    Feed("\r\n8\r\n9\r\n10");
    EXPECT_EQ(Scrollback(), (Lines{"4", "5"}));
    EXPECT_EQ(Buffer.LinesDropped - dropped, 3);
}

TEST_F(ScrollingTest, RowsBelowTheRegionSurviveAnyCount) {
    for (const int ring : {0, 7, 20}) {
        for (int count = 3; count <= 25; ++count) {
            SCOPED_TRACE(testing::Message() << count << " lines in a ring of " << ring);
            StartWithRing(ring);
            // The status line is filled first and comes back as the sixth row of Page(). The
            // counts run past the three-row region and past each ring size, so a count not limited
            // to the region would disturb 4, 5 or stat.
            Feed(kFive + "\e[2$~\e[1$}stat\e[0$}\e[1;3r\e[" + std::to_string(count) + "S");
            EXPECT_EQ(Page(), (Lines{"", "", "", "4", "5", "stat"}));
        }
    }
}

TEST_F(ScrollingTest, OutputBringsTheViewBackUnlessTheSettingsHoldIt) {
    for (const bool hold : {false, true}) {
        Start([hold](auto& settings) { settings.ScrollOnOutputRule = hold; });
        Feed(Repeat("line\r\n", 100));
        // The view is put 50 lines back. Two more lines of output must move a held view to -52, so
        // that it still shows the same text.
        Display.WindowOriginY = Display.NewOriginY = -50;
        Feed("more\r\nmore\r\n");
        EXPECT_EQ(Display.WindowOriginY, hold ? -52 : 0);
    }
}

TEST_F(ScrollingTest, TheAlternateScreenLeavesBothPagesReadable) {
    StartWithRing(100);
    // The cursor is left at row 2, column 2 before the switch, so the zero-based {1, 1} below
    // proves that 1049 restores it.
    Feed("main\e[2;2H\e[?1049h");
    EXPECT_EQ(Page(), Lines{});
    Feed("\e[Hedit\e[?1049h\e[?1049l");
    EXPECT_EQ(Page(), Lines{"main"});
    EXPECT_EQ(Cursor(), (CellPosition{1, 1}));
    EXPECT_EQ(Scrollback(), (Lines{"main", "", "", "", "", "edit", "", "", "", ""}));

    // Mode 47 brings back the page but not the cursor, which stays at column 2. It takes 1048 to
    // save and restore the position.
    ExpectScreens({
        {"47 does not clear", "a\e[?47hb", {"ab"}, {2, 0}},
        {"47 restores", "a\e[?47hb\e[?47l", {"a"}, {2, 0}},
        {"1047 and 1048", "a\e[?1048;1047hb\e[?1047;1048l", {"a"}, {1, 0}},
        {"not allowed",
         "a\e[?1049hb\e[?1049l",
         {"ab"},
         {2, 0},
         WithFlag(TerminalFlag::AlternateScreen, false)},
    });
}

}  // namespace
}  // namespace velm
