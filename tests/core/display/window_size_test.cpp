/*
 * Opens a terminal window and checks that its pixel sizes, the cell counts and the frame around it
 * stay in step, whichever of them changes first. The tests resize the client area or feed escape
 * sequences, then compare the global Display and Settings with the rectangles that Windows reports
 * and with the replies sent to the device.
 */
#include "core/display/window_state.h"
#include "tests/core/window_fixture.h"
#include "win32/gdi.h"

namespace velm {
namespace {

class WindowSizeTest : public WindowTest {
protected:
    // The terminal, its window and the frame all agree on this size.
    static void ExpectCells(int columns, int rows) {
        EXPECT_EQ(Display.ScreenColumns, columns);
        EXPECT_EQ(Display.ScreenRows, rows);
        const RECT client = ClientRectOf(Terminal());
        EXPECT_EQ(WidthOf(client), columns * Display.CellWidth);
        EXPECT_EQ(HeightOf(client), rows * Display.CellHeight);
        const RECT terminal = WindowRectOf(Terminal());
        const RECT frame = WindowRectOf(Display.FrameHwnd);
        EXPECT_TRUE(EqualRect(&terminal, &frame));
        EXPECT_FALSE(TerminalWindow.SizePending);
    }
};

TEST_F(WindowSizeTest, WindowAndTerminalFollowEachOther) {
    Open();
    ExpectCells(80, 24);
    // Three spare pixels make no further cell, and the client area shrinks back to exactly 50 by
    // 10 cells.
    ResizeClient(50 * Display.CellWidth + 3, 10 * Display.CellHeight + 3);
    ExpectCells(50, 10);
    Feed("\e[?3h");
    ExpectCells(132, 10);
    // Minimizing reports a client size of 0 by 0, which must not be taken for a new page size.
    SendMessageA(Terminal(), WM_SIZE, SIZE_MINIMIZED, 0);
    ExpectCells(132, 10);
    ResizeClient(1, 1);
    ExpectCells(1, 1);
}

TEST_F(WindowSizeTest, FontMayFollowTheWindowInstead) {
    Settings.FontFollowsWindow = true;
    Open();
    const int width = Display.CellWidth;
    // The client area gains four pixels for each of the 80 columns, so the cells widen and the
    // count stays.
    ResizeClient(80 * (width + 4), Display.ClientHeight);
    EXPECT_GT(Display.CellWidth, width);
    ExpectCells(80, 24);
}

TEST_F(WindowSizeTest, DeviceMovesResizesAndAsksAboutTheWindow) {
    Settings.PermissionBits = {Permission::WindowActions, Permission::WindowReports};
    Open();
    const RECT outer = WindowRectOf(Terminal());
    Feed("\e[3;7;9t\e[13t\e[14t\e[11t");
    EXPECT_EQ(Device().TakeOutput(), "\e[3;7;9t\e[4;" + std::to_string(HeightOf(outer)) + ";" +
                                         std::to_string(WidthOf(outer)) + "t\e[1t");
    EXPECT_EQ(Settings.WindowPosY, 9);

    // A height of 0 keeps the present height; ten cells less in width turn 80 columns into 70.
    Feed("\e[4;0;" + std::to_string(WidthOf(outer) - 10 * Display.CellWidth) + "t");
    EXPECT_EQ(Display.ScreenColumns, 70);
    EXPECT_EQ(Display.ScreenRows, 24);
    Feed("\e[2t\e[11t\e[1t\e[11t");
    EXPECT_EQ(Device().TakeOutput(), "\e[2t\e[1t");
}

}  // namespace
}  // namespace velm
