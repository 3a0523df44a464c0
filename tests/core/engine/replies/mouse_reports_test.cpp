/*
 * Plays pointer, wheel and focus events against a terminal that has switched on one of the mouse
 * modes and compares the exact bytes sent. Enable starts the terminal, permits reporting and feeds
 * the mode sequences; AtCell and AtPixel then send one event and return its report. The order of
 * events matters, because held buttons, the last position, one-shot requests and the locator's
 * filter carry over from one event to the next.
 */
#include "core/engine/replies/mouse_reports.h"

#include "core/engine/parser/sequence.h"
#include "tests/core/engine/reply_fixture.h"

namespace velm {
namespace {

using enum MouseEvent;
using enum MouseButton;

// What an event that is left to the view gives.
const std::string kNotTaken = "not taken";

class MouseTest : public ReplyTest {
protected:
    // The permission is set apart from the sequences: feeding these alone gets no reports, as the
    // first test shows.
    void Enable(const std::string& sequences, const Configure& configure = nullptr) {
        Start(configure);
        Settings.MouseReportingAllowed = true;
        Feed(sequences);
    }

    // An empty result means that the event was taken but nothing was sent, as for a release in
    // mode 9.
    std::string AtPixel(MouseEvent event, MouseButton button, int x, int y) {
        const bool taken = SendMouseEvent(event, button, x, y);
        return Sent() + (taken ? "" : kNotTaken);
    }

    // Columns and rows count from 0 here, while the reports count from 1.
    std::string AtCell(MouseEvent event, MouseButton button, int column, int row) {
        return AtPixel(event, button, column * kWindowlessCellWidth, row * kWindowlessCellHeight);
    }
};

TEST_F(MouseTest, NothingIsReportedByDefault) {
    Feed("\e[?1003h\e[?1004h\e[1'z\e[1'{");
    SendFocusEvent(true);
    EXPECT_EQ(AtCell(Press, Left, 0, 0), kNotTaken);
}

// The three characters after "\e[M" are the button plus 32, then column and row plus 33. The right
// button is 2, so a press at column 2, row 1 gives 34, 35, 34. A drag adds 32 and the wheel 64; a
// release sends 3 in place of the button.
TEST_F(MouseTest, EachModeReportsItsOwnEvents) {
    const std::string no = kNotTaken;
    // Hover, press, drag, drag within the cell, release, hover, wheel.
    const std::pair<std::string, Lines> cases[] = {
        {"\e[?9h", {no, "\e[M\"#\"", no, no, "", no, no}},
        {"\e[?1000h", {no, "\e[M\"#\"", no, no, "\e[M#$\"", no, "\e[Ma%\""}},
        {"\e[?1001h", {no, no, no, no, no, no, no}},
        {"\e[?1002h", {no, "\e[M\"#\"", "\e[MB$\"", no, "\e[M#$\"", no, "\e[Ma%\""}},
        {"\e[?1003h",
         {"\e[M#\"\"", "\e[M\"#\"", "\e[MB$\"", no, "\e[M#$\"", "\e[M#%\"", "\e[Ma%\""}},
        {"\e[?14001h", {no, "\e}2,3\r", no, no, "", no, no}},
        // The locator, with presses and releases selected, leaves the wheel to the view.
        {"\e[1'z\e[1;3'{", {no, "\e[6;1;2;3;0&w", no, no, "\e[7;0;2;4;0&w", no, no}},
    };
    for (const auto& [enable, reports] : cases) {
        Enable(enable);
        // Braces evaluate their elements from left to right, so the events happen in the order
        // written. The motions pass Left, yet the drag reports the right button, which is
        // remembered from the press.
        const Lines seen = {AtCell(Motion, Left, 1, 1),    AtCell(Press, Right, 2, 1),
                            AtCell(Motion, Left, 3, 1),    AtCell(Motion, Left, 3, 1),
                            AtCell(Release, Right, 3, 1),  AtCell(Motion, Left, 4, 1),
                            AtCell(Wheel, WheelDown, 4, 1)};
        EXPECT_EQ(seen, reports) << testing::PrintToString(enable);
    }
}

// Shift adds 4, Alt 8 and Ctrl 16. Wheel up with the three held is 32 + 64 + 28 = 124, a vertical
// bar. Mode 9 leaves the modifiers out.
TEST_F(MouseTest, ModifiersAreAddedAndCtrlCanKeepTheMouseLocal) {
    Enable("\e[?1000h");
    Windowless.ShiftDown = true;
    EXPECT_EQ(AtCell(Press, Left, 0, 0), "\e[M$!!");
    Windowless.AltDown = true;
    EXPECT_EQ(AtCell(Release, Left, 0, 0), "\e[M/!!");
    Windowless.CtrlDown = true;
    EXPECT_EQ(AtCell(Wheel, WheelUp, 0, 0), "\e[M|!!");
    Feed("\e[?9h");
    EXPECT_EQ(AtCell(Press, Left, 0, 0), "\e[M !!");
    Settings.CtrlSuppressesMouse = true;
    EXPECT_EQ(AtCell(Press, Left, 0, 0), kNotTaken);
}

TEST_F(MouseTest, CoordinatesAreLimitedToWhatAReportHolds) {
    Enable("\e[?1000h");
    // 221 + 33 still fits as 0xFE, while 223 + 33 = 256 is held at 0xFF. A negative position
    // becomes the first row. The decimal form below has no such limit.
    EXPECT_EQ(AtCell(Press, Left, 221, 223), "\e[M \xFE\xFF");
    EXPECT_EQ(AtPixel(Press, Left, kMaxParameter, -kMaxParameter), "\e[M \xFF!");
    Feed("\e[?14001h");
    EXPECT_EQ(AtPixel(Press, Left, kMaxParameter, kMaxParameter), "\e}67108864,134217728\r");
}

TEST_F(MouseTest, ResetForgetsAHeldButton) {
    Enable("\e[?1002h");
    AtCell(Press, Left, 0, 0);
    Feed("\ec\e[?1002h");
    // Had the press survived the reset, this motion would be reported as a drag.
    EXPECT_EQ(AtCell(Motion, Left, 5, 5), kNotTaken);
}

TEST_F(MouseTest, FocusIsReportedOnRequest) {
    Enable("\e[?1004h");
    SendFocusEvent(true);
    SendFocusEvent(false);
    EXPECT_EQ(Sent(), "\e[I\e[O");
}

TEST_F(MouseTest, WheelSendsCursorKeysInApplicationMode) {
    Start([](TerminalSettings& settings) { settings.WheelCursorKeysAllowed = true; });
    EXPECT_FALSE(WheelSendsCursorKeys());
    Feed("\e[?1h");
    Windowless.CtrlDown = true;
    EXPECT_TRUE(WheelSendsCursorKeys());
    // Ctrl on its own changes nothing; it keeps the wheel from sending keys once this setting is
    // on.
    Settings.CtrlExemptsWheelKeys = true;
    EXPECT_FALSE(WheelSendsCursorKeys());
    Windowless.CtrlDown = false;
    EXPECT_TRUE(WheelSendsCursorKeys());
    Feed("\e[?7786l");
    EXPECT_FALSE(WheelSendsCursorKeys());
}

TEST_F(MouseTest, LocatorAnswersRequestsInCellsOrPixels) {
    Enable("");
    // The press comes before the locator is enabled, so the later answers show that position and
    // buttons are tracked anyway. Pixel (20, 70) lies in column 3, row 5, and is 71;21 in pixels,
    // with the row first.
    AtPixel(Press, Middle, 20, 70);
    EXPECT_EQ(Ask("\e['|"), "\e[0&w");
    EXPECT_EQ(Ask("\e[1'z\e['|"), "\e[1;2;5;3;0&w");
    EXPECT_EQ(Ask("\e[1;1'z\e['|"), "\e[1;2;71;21;0&w");
    AtPixel(Release, Middle, kMaxParameter, 0);
    EXPECT_EQ(Ask("\e['|"), "\e[1;0&w");
    AtCell(Motion, Left, 79, 23);
    EXPECT_EQ(Ask("\e[1'z\e['|"), "\e[1;0;24;80;0&w");
    AtCell(Motion, Left, 79, 24);
    EXPECT_EQ(Ask("\e['|\e[0'z\e['|"), "\e[1;0&w\e[0&w");
}

// A report gives the event, the mask of held buttons, the row, the column and the page. Left
// counts 4, middle 2 and right 1, so pressing right while left is held gives 5.
TEST_F(MouseTest, LocatorReportsTheSelectedButtonEvents) {
    Enable("\e[1'z\e[1'{");
    EXPECT_EQ(AtCell(Press, Left, 1, 0), "\e[2;4;1;2;0&w");
    EXPECT_EQ(AtCell(Press, Right, 1, 0), "\e[6;5;1;2;0&w");
    EXPECT_EQ(AtCell(Release, Left, 1, 0), kNotTaken);
    // Here 2 ends the reporting of presses and 3 starts that of releases. The 0 fed further down
    // cancels the releases again.
    Feed("\e[2;3'{");
    EXPECT_EQ(AtCell(Release, Right, 1, 0), "\e[7;0;1;2;0&w");
    EXPECT_EQ(AtCell(Press, Left, 1, 0), kNotTaken);
    Feed("\e[1;0'{");
    EXPECT_EQ(AtCell(Release, Left, 1, 0), kNotTaken);

    Feed("\e[2'z\e[1'{");
    EXPECT_EQ(AtCell(Press, Left, 0, 0), "\e[2;4;1;1;0&w");
    EXPECT_EQ(AtCell(Press, Left, 0, 0), kNotTaken) << "one shot only";
}

// If the pending one-shot outlived the change of mode, the request would use it up and the click
// would go unreported.
TEST_F(MouseTest, AOneShotLocatorThatWasLeftDoesNotEndOtherTracking) {
    const std::pair<const char*, std::string> ways[] = {
        {"switched off first", "\e[0'z\e[?1000h"},
        {"replaced", "\e[?1000h"},
    };
    for (const auto& [way, leave] : ways) {
        Enable("\e[2'z" + leave);
        EXPECT_EQ(Ask("\e['|"), "\e[0&w") << way;
        EXPECT_EQ(AtCell(Press, Left, 0, 0), "\e[M !!") << way;
    }
}

TEST_F(MouseTest, LocatorFilterFiresOnceWhenThePointerLeaves) {
    Enable("\e[1'z");
    AtCell(Motion, Left, 4, 4);
    // The corners may come in either order: this covers rows 2 to 8 and columns 3 to 9. The
    // pointer at row 8, column 9 is still inside; one column further fires the filter and also
    // ends it.
    EXPECT_EQ(Ask("\e[8;9;2;3'w"), "");
    EXPECT_EQ(AtCell(Motion, Left, 8, 7), kNotTaken);
    EXPECT_EQ(AtCell(Motion, Left, 9, 7), "\e[10;0;8;10;0&w");
    EXPECT_EQ(AtCell(Motion, Left, 20, 7), kNotTaken);

    EXPECT_EQ(Ask("\e['w"), "") << "the pointer's own cell";
    EXPECT_EQ(AtCell(Motion, Left, 20, 6), "\e[10;0;7;21;0&w");
    EXPECT_EQ(Ask("\e[1;1;2;2'w"), "\e[10;0;7;21;0&w") << "outside from the start";
    EXPECT_EQ(Ask("\e[1;1;99999999999;99999999999'w"), "");
    // The limits are far beyond the page, but leaving the page fires the filter all the same,
    // without a position.
    EXPECT_EQ(AtCell(Motion, Left, 80, 0), "\e[10;0&w") << "off the page";
}

}  // namespace
}  // namespace velm
