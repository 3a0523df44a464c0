/*
 * Checks the place, shape and visibility of the system caret, and the outline that replaces it in
 * an inactive window. Text and escape sequences move the cursor, and the tests then ask Windows
 * for the thread's caret or read pixels. There is one caret for the thread's windows to share, so
 * tests also check who owns it.
 */
#include "core/display/caret.h"

#include <array>

#include "core/engine/window_messages.h"
#include "tests/core/window_fixture.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// Left, top, width and height.
using Box = std::array<LONG, 4>;

class CaretTest : public WindowTest {
protected:
    static GUITHREADINFO ThreadInfo() {
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless the size is filled in.
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetCurrentThreadId(), &info);
        return info;
    }

    static Box CaretBox() {
        const RECT area = ThreadInfo().rcCaret;
        return {area.left, area.top, WidthOf(area), HeightOf(area)};
    }

    // Makes the caret anew first, so that it is at the start of a blink.
    static bool IsVisible() {
        RepositionCaret();
        POINT at{};
        GetCaretPos(&at);
        // The caret inverts what is beneath it, so this works only over a white cell.
        return GetPixel(ClientDC(Terminal()).get(), at.x, at.y) == kBlack;
    }
};

TEST_F(CaretTest, TakesTheCursorsShapeAndTheCharactersWidth) {
    Settings.PermissionBits = {Permission::CursorStyle};
    Open();
    const int width = Display.CellWidth;
    const int height = Display.CellHeight;
    Feed("\nab");
    EXPECT_EQ(CaretBox(), (Box{2 * width, 2 * height - 2, width, 2}));
    Feed("\e[1 q\xE4\xB8\xAD\b\b");
    EXPECT_EQ(CaretBox(), (Box{2 * width, height, 2 * width, height}));
    // KillTimer fails if there is no such timer: a blinking block needs none, while the steady bar
    // below has one.
    EXPECT_FALSE(KillTimer(Terminal(), IDT_CARET_BLINK));
    Feed("\e[6 q");
    EXPECT_EQ(CaretBox(), (Box{2 * width, height, 2, height}));
    EXPECT_TRUE(KillTimer(Terminal(), IDT_CARET_BLINK));
}

TEST_F(CaretTest, HidingDoesNotNestAndADisabledCursorStaysHidden) {
    Open();
    HideTerminalCaret();
    HideTerminalCaret();
    EXPECT_FALSE(IsVisible());
    // HideCaret in Windows counts its calls, so two passed straight on would need two shows.
    ShowTerminalCaret();
    EXPECT_TRUE(IsVisible());
    Feed("\e[?25l");
    RecreateCaret();
    EXPECT_FALSE(IsVisible());
    Feed("\e[?25h");
    EXPECT_TRUE(IsVisible());
}

TEST_F(CaretTest, OutputLeavesTheHostsCaretAlone) {
    Open();
    HWND editor = Display.FrameHwnd;
    SetFocus(editor);
    CreateCaret(editor, nullptr, 3, 4);
    SetCaretPos(1, 2);
    Feed("text\r\n");
    EXPECT_EQ(ThreadInfo().hwndCaret, editor);
    EXPECT_EQ(CaretBox(), (Box{1, 2, 3, 4}));

    SetFocus(Terminal());
    EXPECT_EQ(ThreadInfo().hwndCaret, Terminal());
}

TEST_F(CaretTest, InactiveWindowOutlinesTheCursorsCell) {
    Open();
    DestroyTerminalCaret();
    SetTerminalActive(false);
    // Leaves the cursor on a black cell, so that its outline has to be undone over black when the
    // cursor moves away.
    Feed("\e[7m \e[m\b");
    Feed("\e[3;3H");
    const int area = Display.CellWidth * Display.CellHeight;
    // The outline is one pixel thick: a cell of 8 by 16 has 128 pixels, 84 of them inside, and 44
    // in the outline.
    const int inside = (Display.CellWidth - 2) * (Display.CellHeight - 2);
    EXPECT_EQ(CaptureCells(2, 2).Count(kBlack), area - inside);
    EXPECT_EQ(CaptureCells(0, 0).Count(kBlack), area) << "the old outline left a mark";
}

}  // namespace
}  // namespace velm
