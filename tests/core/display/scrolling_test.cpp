/*
 * Checks where the view stands after scrolling, what the scroll bars show and how much of the
 * window is left to paint. Tests fill the screen with numbered lines, scroll by command or by
 * output, and then read the origin, the bar or the update region. WindowOriginY is 0 at the newest
 * page and negative further back, so the bar's position is its maximum plus the origin.
 */
#include "core/display/viewport.h"
#include "core/display/window_state.h"
#include "core/engine/seam/drawing.h"
#include "tests/core/window_fixture.h"
#include "win32/gdi.h"

namespace velm {
namespace {

using enum ScrollCommand;

struct Bar {
    int Max = 0;
    int Position = 0;

    bool operator==(const Bar&) const = default;
};

// First and last row of the window.
using Rows = std::pair<int, int>;

class ScrollingTest : public WindowTest {
protected:
    // Each line ends with a line break, so on 24 rows the first 23 lines scroll nothing: 123 lines
    // leave 100 in the scrollback.
    static std::string Lines(int count) {
        std::string text;
        for (int line = 0; line < count; ++line) text += std::to_string(line) + "\r\n";
        return text;
    }

    static Bar BarOf(int which) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(Terminal(), which, &info);
        return {info.nMax, info.nPos};
    }

    static Rows RowsToBePainted() {
        RECT area{};
        GetUpdateRect(Terminal(), &area, FALSE);
        // The bottom edge is exclusive. The rectangle spans the whole update region, so two
        // separate rows would read as everything between them.
        return {area.top / Display.CellHeight, area.bottom / Display.CellHeight - 1};
    }
};

TEST_F(ScrollingTest, CommandsMoveTheOriginWithinItsLimits) {
    Open();
    EXPECT_EQ(BarOf(SB_VERT), (Bar{1, 0}));
    Feed(Lines(123));
    const struct {
        ScrollCommand Command;
        int Origin;
        // A page is 23 lines, one less than the window, which takes -1 to -24 and -100 to -77.
        // Steps past either end stop there, and a position of 40 means an origin of 40 - 100 =
        // -60.
        int Position = 0;
    } steps[] = {{Forward, 0},        {Back, -1},   {PageBack, -24},    {Forward, -23},
                 {Start, -100},       {Back, -100}, {PageForward, -77}, {Absolute, 0, 5000},
                 {Absolute, -60, 40}, {End, 0}};
    for (const auto& step : steps) {
        ScrollVertical(step.Command, step.Position);
        EXPECT_EQ(Display.WindowOriginY, step.Origin);
        EXPECT_EQ(BarOf(SB_VERT), (Bar{100, 100 + step.Origin}));
    }
    Feed("\ec");
    EXPECT_EQ(BarOf(SB_VERT), (Bar{1, 0}));
}

TEST_F(ScrollingTest, NarrowWindowScrollsSidewaysAndFollowsTheCursor) {
    Settings.SizeFollowsWindow = false;
    Open();
    ResizeClient(30 * Display.CellWidth, Display.ClientHeight);
    ScrollHorizontal(PageForward);
    EXPECT_EQ(BarOf(SB_HORZ), (Bar{50, 29}));
    Feed("\e[70G");
    // Column 70 is cell 69, and a window of 30 cells shows it at the right edge if it starts at
    // 40.
    EXPECT_EQ(BarOf(SB_HORZ), (Bar{50, 40}));
    ScrollToShowPoint(-2 * Display.CellWidth, 0);
    // Sideways, a point two cells outside moves the view by one column.
    EXPECT_EQ(Display.WindowOriginX, 39);
}

TEST_F(ScrollingTest, PointOutsideTheWindowScrollsByItsDistance) {
    Open();
    Feed(Lines(50));
    // Less than a whole line above the window does not scroll.
    ScrollToShowPoint(0, 1 - Display.CellHeight);
    EXPECT_EQ(Display.WindowOriginY, 0);
    ScrollToShowPoint(0, -5 * Display.CellHeight);
    EXPECT_EQ(Display.WindowOriginY, -5);
    ScrollToShowPoint(0, Display.ClientHeight + Display.CellHeight);
    EXPECT_EQ(Display.WindowOriginY, -3);
}

TEST_F(ScrollingTest, HeldViewKeepsItsTextWhileTheBarGrows) {
    Settings.ScrollOnOutputRule = true;
    Open();
    Feed(Lines(73));
    ScrollVertical(Absolute, 10);
    PumpMessages();
    const Picture before = Capture();
    Feed(Lines(200));
    EXPECT_EQ(Capture(), before);
    // The maximum grows from 50 to 250 while the position stays, so the same old lines remain in
    // view.
    EXPECT_EQ(BarOf(SB_VERT), (Bar{250, 10}));
}

TEST_F(ScrollingTest, OneLineMovesPixelsAndAFloodRepaintsOnce) {
    Open();
    Feed(Lines(23));
    Receive("\n");
    EXPECT_EQ(RowsToBePainted(), Rows(23, 23));
    // Scrolling rows 4 to 9 down by one uncovers row 4. The last sequence takes the cursor back to
    // the bottom, as resetting the margins sent it home.
    Receive("\e[5;10r\e[T\e[r\e[24H");
    EXPECT_EQ(RowsToBePainted(), Rows(4, 4));
    Receive(Lines(10));
    EXPECT_EQ(RowsToBePainted(), Rows(0, 23));
}

TEST_F(ScrollingTest, MaximizedWindowRepaintsWhenTheSettingSaysSo) {
    Settings.RepaintWhenMaximized = true;
    Open();
    ShowWindow(Terminal(), SW_SHOWMAXIMIZED);
    Feed(Lines(30));
    Receive("\n");
    EXPECT_EQ(RowsToBePainted(), Rows(0, Display.WindowLines - 1));
}

TEST_F(ScrollingTest, RegionScrollsAddUpUntilTheThresholdOrAChangeOfDirection) {
    Settings.ScrollBatchLines = 5;
    Open();
    AccumulateRegionScroll(0, 9, 1);
    AccumulateRegionScroll(0, 9, 1);
    EXPECT_EQ(Display.PendingRegionScroll, 2);
    EXPECT_EQ(MapCellForDrawing(0, 3).value_or(PixelPoint{}).Y, 5 * Display.CellHeight);
    EXPECT_FALSE(MapCellForDrawing(0, 8));

    AccumulateRegionScroll(0, 9, -1);
    // The change of direction first carries out the two waiting lines, which uncovers rows 8 and
    // 9, and then starts again at -1.
    EXPECT_EQ(RowsToBePainted(), Rows(8, 9));
    EXPECT_EQ(Display.PendingRegionScroll, -1);
    // Together with the waiting line this makes five, the threshold, so nothing is left over.
    AccumulateRegionScroll(0, 9, -4);
    EXPECT_EQ(Display.PendingRegionScroll, 0);
}

TEST_F(ScrollingTest, FloodPutsOffScrollBarsAndPaintsButNotAMomentaryPicture) {
    Open();
    BeginOutputBatch();
    // The state is changed by hand, as if one line had scrolled off under a new background, so the
    // pixels and the bar tell whether anything was brought up to date.
    Display.VtColors.Back = kBlack;
    RefreshEraseBrush();
    ++Display.LinesInUse;
    ++Display.PageStart;
    ApplyPendingScroll();
    UpdateWindowNow();
    EXPECT_EQ(BackgroundAt(5, 5), kWhite);
    // A picture that will soon be gone is painted even during a batch, but the bar still waits for
    // the batch to end.
    UpdateWindowNow(Urgency::Momentary);
    EXPECT_EQ(BackgroundAt(5, 5), kBlack);
    EXPECT_EQ(BarOf(SB_VERT).Position, 0);
    EndOutputBatch();
    EXPECT_EQ(BarOf(SB_VERT).Position, 1);
}

TEST_F(ScrollingTest, WindowIsPaintedEvenIfTheMessageLoopNeverGetsToIt) {
    Open();
    Receive("\e[41m" + Lines(100));
    Receive(Lines(100));
    EXPECT_NE(BackgroundAt(5, 5), kWhite);
}

}  // namespace
}  // namespace velm
