/*
 * Changes the page size and checks what becomes of text, cursor, margins, scroll-back and status
 * line. A test starts a terminal, feeds it, resizes it and compares the page with the expected
 * lines. The status line is normally one row more than the main area and has a cursor of its own,
 * so a page of 24 rows shows 25 while it is on. Setting Windowless.OutOfMemory after the start
 * makes later allocations fail while the first page already exists.
 */
#include "core/engine/buffer/resize.h"

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/commands/reset.h"
#include "tests/core/engine/terminal_fixture.h"
#include "tools/windowless/invariants.h"

namespace velm {
namespace {

using ResizeTest = TerminalTest;

// Scroll margins, from 0.
struct Region {
    int Top = 0;
    // Belongs to the region itself: margins of 2;3 are held as 1 and 2.
    int Bottom = 0;

    bool operator==(const Region&) const = default;
};

// GoogleTest finds this through the namespace of Region and prints margins with it when a
// comparison fails, so it has to stay beside the type.
void PrintTo(const Region& region, std::ostream* out) {
    *out << "rows " << region.Top << " to " << region.Bottom;
}

// No line end follows the 5, so on a page of five rows nothing has scrolled yet.
const std::string kFive = "1\r\n2\r\n3\r\n4\r\n5";
// Only shows the line; output goes on in the main area until kToStatus follows.
const std::string kShowStatus = "\e[2$~";
const std::string kToStatus = "\e[1$}";
const std::string kToMain = "\e[0$}";
// Ends in the main area, where the cursor stands as it did before.
const std::string kStatusText = kShowStatus + kToStatus + "st" + kToMain;

TEST_F(ResizeTest, KeepsTheCursorOnItsText) {
    struct Case {
        const char* Name;
        std::string Input;
        TermSize Size;
        Lines Scrollback;
        Lines Page;
        CellPosition Cursor;
        // If false, rows pushed off the top are lost instead of being kept.
        bool KeepsScrollback = true;
    };
    // A shorter page first gives up the rows below the cursor, then moves rows off the top. With
    // the cursor on the 4 and two rows left, the 5 is dropped, 1 and 2 go to the scroll-back, and
    // 3 and 4 remain. A taller page takes rows back: seven lines on five rows leave a and b above,
    // and a sixth row brings b down. Wrapped rows are not joined when the page widens, and a size
    // of 0 by 0 becomes one cell.
    const Case cases[] = {
        {"shorter, cursor high", kFive + "\e[H", {4, 3}, {}, {"1", "2", "3"}, {0, 0}},
        {"shorter, cursor low", kFive + "\e[4H", {4, 2}, {"1", "2"}, {"3", "4"}, {0, 1}},
        {"the same without scroll-back", kFive + "\e[4H", {4, 2}, {}, {"3", "4"}, {0, 1}, false},
        {"taller, from the scroll-back",
         "a\r\nb\r\n" + kFive,
         {4, 6},
         {"a"},
         {"b", "1", "2", "3", "4", "5"},
         {1, 5}},
        {"taller than all text",
         "a\r\n" + kFive,
         {4, 9},
         {},
         {"a", "1", "2", "3", "4", "5"},
         {1, 5}},
        {"narrower, through a character", "a中b", {2, 5}, {}, {"a"}, {1, 0}},
        {"wider", "abcde", {9, 5}, {}, {"abcd", "e"}, {1, 1}},
        {"to nothing", kFive, {0, 0}, {"1", "2", "3", "4"}, {"5"}, {0, 0}},
        {"shorter, above the status line",
         kFive + kStatusText + "\e[2H",
         {4, 4},
         {},
         {"1", "2", "3", "st"},
         {0, 1}},
        {"shorter, the status line stays",
         kFive + kStatusText + "\e[4H",
         {4, 3},
         {"1", "2"},
         {"3", "4", "st"},
         {0, 1}},
        {"the same without scroll-back",
         kFive + kStatusText + "\e[4H",
         {4, 3},
         {},
         {"3", "4", "st"},
         {0, 1},
         false},
        {"taller, rows added above the status line",
         kFive + kStatusText,
         {4, 8},
         {},
         {"1", "2", "3", "4", "5", "", "", "st"},
         {1, 4}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Start(PageSize(4, 5),
              [&](auto& settings) { settings.ScrollbackEnabled = test.KeepsScrollback; });
        Feed(test.Input);
        // The height here is that of the window and includes the status line, so three rows leave
        // two for the main area. ResizeTerminal counts the main area alone.
        ResizeTerminalToWindow(test.Size.columns, test.Size.rows);
        EXPECT_EQ(BrokenInvariant(), "");
        EXPECT_EQ(Scrollback(), test.Scrollback);
        EXPECT_EQ(Page(), test.Page);
        EXPECT_EQ(Cursor(), test.Cursor);
    }
}

TEST_F(ResizeTest, StaysWithinTheLimitsOfMemory) {
    // Both values are set to 900,000 and both must come back cut to the limit.
    Start([](auto& settings) { settings.ScrollbackLines = settings.MaxScrollbackLines = 900'000; });
    EXPECT_EQ(Settings.MaxScrollbackLines, 500'000);
    EXPECT_EQ(Settings.ScrollbackLines, 500'000);
    // The columns stop at 500, and the scroll-back shrinks to match: 80 columns by 500,000 lines
    // are 40 million cells, which at 500 columns are 80,000 lines.
    ResizeTerminal(9999, 24);
    EXPECT_EQ(Settings.Columns, 500);
    EXPECT_EQ(Settings.ScrollbackLines, 80'000);
}

TEST_F(ResizeTest, ReportsTheSizeWithoutTheStatusLine) {
    Feed(kShowStatus);
    // The main area still has its 24 rows, so there is no new size to tell the device.
    EXPECT_TRUE(Device().ReportedSizes().empty());
    ResizeTerminal(100, 30);
    EXPECT_EQ(Display.ScreenRows, 31);
    EXPECT_EQ(Device().ReportedSizes(), (std::vector<TermSize>{{100, 30}}));
}

TEST_F(ResizeTest, AFixedSizeLeavesThePageToTheScrollBars) {
    Start([](auto& settings) { settings.SizeFollowsWindow = false; });
    // The page keeps its 80 columns and the window shows 40 of them; its 99 rows are cut to the 24
    // that exist.
    ResizeTerminalToWindow(40, 99);
    EXPECT_EQ(Display.ScreenColumns, 80);
    EXPECT_EQ(Display.WindowColumns, 40);
    EXPECT_EQ(Display.WindowLines, 24);
    // The cursor goes to column index 59. A view of 40 columns must start at 20 for that column to
    // be its last one.
    Feed("\e[60G");
    EXPECT_EQ(Display.WindowOriginX, 20);
}

TEST_F(ResizeTest, WithoutMemoryNothingChanges) {
    Feed("text\e[2;5r\e[3;3H");
    Windowless.OutOfMemory = true;
    ResizeTerminal(40, 10);
    // The alternate screen needs memory too. Without it the switch and the return must leave text,
    // cursor and margins alone.
    Feed("\e[?47h\e[?47l");
    EXPECT_EQ(Page(), Lines{"text"});
    EXPECT_EQ(Cursor(), (CellPosition{2, 2}));
    EXPECT_EQ(Display.ScreenRows, 24);
    EXPECT_EQ(Modes.ScrollBottom, 4);
    EXPECT_TRUE(Device().ReportedSizes().empty());

    // There is no memory for an added row, so the status line takes the last of the 24 rows and
    // the main area keeps 23.
    Feed("\e[r\e[24H" + kShowStatus);
    EXPECT_EQ(MainRows(), 23);
    EXPECT_FALSE(InitScreenBuffer());
}

TEST_F(ResizeTest, WithoutMemoryTheStatusLineKeepsItsRow) {
    Start(PageSize(4, 5));
    // With the cursor on row 2, a resize to three rows would drop the 4 and 5 and move the status
    // line up. As it fails, neither may have happened.
    Feed(kFive + kStatusText + "\e[2H");
    Windowless.OutOfMemory = true;
    ResizeTerminal(4, 3);
    EXPECT_EQ(Page(), (Lines{"1", "2", "3", "4", "5", "st"}));
    EXPECT_EQ(Cursor(), (CellPosition{0, 1}));
}

TEST_F(ResizeTest, ColumnModeClearsThePageOneWayOrTheOther) {
    for (const bool onResize : {false, true}) {
        Start(WithFlag(TerminalFlag::ClearOnResize, onResize));
        // The jump down reaches row index 23 only if the column change has removed the margins;
        // with 5;9 still set it would stop at index 8. The jump right shows that the page is 132
        // wide.
        Feed("old\e[5;9r\e[3;3H\e[?3h\e[999C\e[99Bx");
        // The whole old page goes to the scroll-back, empty rows included.
        EXPECT_EQ(Scrollback().size(), 24U);
        EXPECT_EQ(Scrollback().front(), "old");
        EXPECT_EQ(Cursor(), (CellPosition{131, 23}));
    }
}

TEST_F(ResizeTest, TheAlternateScreenRestoresWhatStillFits) {
    Start(PageSize(4, 2));
    Feed("ab中\e[?47h");
    ResizeTerminal(6, 3);
    // The saved page of 4 by 2 returns over the top left corner, and cells outside it keep what
    // the alternate screen wrote. The wide character in columns 3 and 4 loses its first half, so
    // column 4 is blanked, while the z and the last row stay.
    Feed("\e[Habc文z\r\n\nlast\e[?47l");
    EXPECT_EQ(Page(), (Lines{"ab中 z", "", "last"}));
    Feed("\e[?47h");
    // Three columns cut the saved 中 in half, so it goes completely and only ab is left of that
    // row.
    ResizeTerminal(3, 3);
    Feed("\e[?47l");
    EXPECT_EQ(Page(), (Lines{"ab", "", "las"}));
}

TEST_F(ResizeTest, TheStatusLineIsAnAreaOfItsOwn) {
    // Leaves the main area with its cursor after the 2, and the status line active with its cursor
    // after st.
    const std::string status = "1\r\n2" + kShowStatus + kToStatus + "st";
    // The main area is rows 0 and 1 here, and the status line is row 2. CUP inside the status line
    // uses only its column, but VPA goes back to the main area and keeps the column: from column 2
    // it goes to row 0, two line feeds scroll once, and x lands at column 2 of row 1. Hiding the
    // line or a soft reset also goes back, to where the main cursor waited.
    ExpectScreens(
        {
            {"is an added row", status, {"1", "2", "st"}, {2, 2}},
            {"each keeps its cursor",
             status + kToMain + "x" + kToStatus + "y",
             {"1", "2x", "sty"},
             {3, 2}},
            {"output scrolls above it", status + kToMain + "\r\n3\e[9B", {"2", "3", "st"}, {1, 1}},
            {"CUP stays inside", status + "\e[1;4Hx", {"1", "2", "st x"}, {4, 2}},
            {"ED 2 inside", status + "\e[2J", {"1", "2"}, {2, 2}},
            {"ED and DECALN outside", status + kToMain + "\e[2J\e#8\e[J", {"", "", "st"}, {0, 0}},
            {"VPA leaves it", status + "\e[1d\n\nx", {"2", "  x", "st"}, {3, 1}},
            {"VPA leaves it in origin mode too",
             "\e[2;3r\e[?6h" + kShowStatus + kToStatus + "A\e[2dB",
             {"", "", " B", "", "A"},
             {2, 2},
             PageSize(6, 4)},
            {"DECRC restores its own cursor", status + "\e7CD\e8X", {"1", "2", "stXD"}, {3, 2}},
            {"hidden from inside", status + "\e[0$~\r\n3", {"2", "3"}, {1, 1}},
            {"a soft reset leaves it", status + "\e[!px", {"1", "2x", "st"}, {2, 1}},
            {"not allowed",
             status,
             {"1", "2st"},
             {3, 1},
             WithFlag(TerminalFlag::StatusLine, false)},
        },
        PageSize(6, 2));
}

// While the cursor is in the status line, the main area's cursor and margins wait; a resize
// leaves them as the same resize made from within the main area.
TEST_F(ResizeTest, InTheStatusLineTheMainAreaIsResizedAsFromWithin) {
    struct Case {
        const char* Name;
        std::string Above;  // Text written before kFive.
        std::string Steps;  // Margins and cursor, in the main area.
        std::vector<TermSize> Sizes;
        Lines Page;  // After an "x" from the main area.
        // The margins expected after the last resize.
        Region Region;
        Configure Settings = nullptr;
    };
    const std::string onTwo = "\e[2H";
    const std::string twoAbove = "a\r\nb\r\n";
    // In these cases the margins end up covering the whole main area, even 2;3, which would still
    // fit in three rows. A column lost by narrowing is not given back: index 3 becomes 1 at two
    // columns and stays 1 at four, so x follows the 2 directly.
    const Case cases[] = {
        {"shorter: the rows below its cursor go",
         "",
         onTwo,
         {{4, 3}},
         {"1", "x", "3", "st"},
         {0, 2}},
        {"shorter: the top rows go", "", "\e[5H", {{4, 3}}, {"3", "4", "x", "st"}, {0, 2}},
        {"taller: rows are added below",
         "",
         onTwo,
         {{4, 6}},
         {"1", "x", "3", "4", "5", "", "st"},
         {0, 5}},
        {"taller: the text comes down from the scroll-back",
         twoAbove,
         onTwo,
         {{4, 6}},
         {"b", "1", "x", "3", "4", "5", "st"},
         {0, 5}},
        {"margins that still fit", "", "\e[2;3r" + onTwo, {{4, 3}}, {"1", "x", "3", "st"}, {0, 2}},
        {"margins that fit no more",
         "",
         "\e[4;5r" + onTwo,
         {{4, 3}},
         {"1", "x", "3", "st"},
         {0, 2}},
        {"margins, and the text moves",
         twoAbove,
         "\e[2;3r" + onTwo,
         {{4, 6}},
         {"b", "1", "x", "3", "4", "5", "st"},
         {0, 5}},
        {"narrower, then wider",
         "",
         "\e[2;4H",
         {{2, 5}, {4, 5}},
         {"1", "2x", "3", "4", "5", "st"},
         {0, 4}},
        {"a page cleared by the resize",
         "",
         "\e[2;3H",
         {{4, 3}},
         {"x"},
         {0, 2},
         WithFlag(TerminalFlag::ClearOnResize)},
    };
    struct Result {
        Lines Scrollback;
        Lines Page;
        CellPosition Cursor;
        Region Margins;
    };
    // Plays a case with the resizes made from the main area or from the status line; nothing else
    // differs between the two runs.
    const auto resize = [this](const Case& test, bool fromStatusLine) {
        Start(PageSize(4, 5), test.Settings);
        Feed(test.Above + kFive + kStatusText + test.Steps);
        if (fromStatusLine) Feed(kToStatus);
        for (const TermSize& size : test.Sizes) ResizeTerminal(size.columns, size.rows);
        EXPECT_EQ(BrokenInvariant(), "");
        // Brings the waiting cursor and margins back into use; in the run that never left the main
        // area it changes nothing.
        Feed(kToMain);
        // Cursor and margins are read before the x, which would move the cursor.
        Result result{{}, {}, Cursor(), {Modes.ScrollTop, Modes.ScrollBottom}};
        Feed("x");
        result.Scrollback = Scrollback();
        result.Page = Page();
        return result;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const Result within = resize(test, false);
        const Result fromStatusLine = resize(test, true);
        EXPECT_EQ(fromStatusLine.Scrollback, within.Scrollback);
        EXPECT_EQ(fromStatusLine.Page, within.Page);
        EXPECT_EQ(fromStatusLine.Cursor, within.Cursor);
        EXPECT_EQ(fromStatusLine.Margins, within.Margins);
        // The two runs could agree and both be wrong, so one of them is also held against the
        // table.
        EXPECT_EQ(fromStatusLine.Page, test.Page);
        EXPECT_EQ(fromStatusLine.Margins, test.Region);
    }
}

TEST_F(ResizeTest, ASoftResetShowsOnlyTheCursorOfTheAreaThatItIsSentIn) {
    const std::string hideCursor = "\e[?25l";
    // The cursor is hidden in both areas. The soft reset, sent from the status line, shows that
    // line's cursor and returns to the main area, where it is still hidden.
    Feed(hideCursor + kShowStatus + kToStatus + hideCursor + "\e[!p");
    EXPECT_FALSE(Display.CursorEnabled);
    Feed(kToStatus);
    EXPECT_TRUE(Display.CursorEnabled);
}

TEST_F(ResizeTest, ClearingTheBufferKeepsTheRegionAboveTheStatusLine) {
    Feed(kShowStatus + kToStatus);
    const ScreenBufferLock lock;
    ResetScreenBuffer();
    EXPECT_EQ(Modes.ScrollTop, 0);
    // The last row of the main area; row 24, the status line, stays outside the region.
    EXPECT_EQ(Modes.ScrollBottom, 23);
    EXPECT_EQ(Display.ScreenRows, 25);
}

TEST_F(ResizeTest, ClearingTheBufferForgetsAPendingWrap) {
    // Eighty characters fill the row and leave a wrap due. If that outlived the reset, x would
    // land on the second row.
    Feed(Repeat("a", 80));
    {
        // Released at the end of this block, before Feed writes again.
        const ScreenBufferLock lock;
        ResetScreenBuffer();
    }
    Feed("x");
    EXPECT_EQ(Page(), Lines{"x"});
    EXPECT_EQ(Cursor(), (CellPosition{1, 0}));
}

// As the view starts a session.
TEST_F(ResizeTest, ANewSessionTakesTheStatusLineAway) {
    // The worst place to end a session: the line is shown and the cursor is inside it.
    Feed(kStatusText + kToStatus);
    {
        const ScreenBufferLock lock;
        ResetScreenBuffer();
    }
    ResetEmulator();
    BeginEngineSession();
    ReportTerminalSize();
    // Page and window both give up the row that the status line had added.
    EXPECT_EQ(Display.ScreenRows, 24);
    EXPECT_EQ(Display.WindowLines, 24);
    EXPECT_EQ(Device().ReportedSizes(), (std::vector<TermSize>{{80, 24}}));
    EXPECT_EQ(BrokenInvariant(), "");
}

}  // namespace
}  // namespace velm
