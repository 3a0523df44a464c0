// Selecting, scrolling and the context menu.
#include <cstring>

#include "core/engine/window_messages.h"
#include "tests/support/held_keys.h"
#include "tests/system/system_fixture.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// Drives the view with mouse messages of its own making and reads the selection back through the
// system clipboard, so a test sees just what a user would paste.
class Mouse : public SessionTest {
protected:
    // Without this, a Copy that puts nothing on the clipboard would give back the text of an
    // earlier test instead of "".
    Mouse() { EmptyTheClipboard(); }

    // In client coordinates, just inside the cell's left edge.
    POINT PointAt(int column, int row) {
        // The cell size is the client size divided by the cell count, rounded down: 640 pixels
        // over 80 columns give 8, so column 3 is at x = 25. It holds while the leftover pixels are
        // fewer than the columns or rows. A size must have been reported before, and a negative
        // row gives a point above the view.
        const RECT client = ClientRectOf(host.View());
        const TermSize cells = device.Sizes().back();
        return {column * (client.right / cells.columns) + 1,
                row * (client.bottom / cells.rows) + 1};
    }

    POINT OnScreen(POINT point) const {
        ClientToScreen(host.View(), &point);
        return point;
    }

    void At(int column, int row, std::initializer_list<UINT> messages) {
        const POINT point = PointAt(column, row);
        // The key flags in wParam stay 0, so a test that wants Shift has to hold the key.
        for (const UINT message : messages) SendToView(message, 0, MAKELPARAM(point.x, point.y));
    }

    std::string Copied() const {
        host.Run(TerminalCommand::Copy);
        OpenClipboard(nullptr);
        // The block belongs to the clipboard, so it is copied before the close and never freed
        // here.
        const HANDLE block = GetClipboardData(CF_TEXT);
        std::string text = block ? static_cast<const char*>(GlobalLock(block)) : "";
        GlobalUnlock(block);
        CloseClipboard();
        return text;
    }

    static void EmptyTheClipboard() {
        OpenClipboard(nullptr);
        EmptyClipboard();
        CloseClipboard();
    }

    int TopLine() const { return GetScrollPos(host.View(), SB_VERT); }
};

TEST_F(Mouse, SelectsByCharactersWordsAndLines) {
    Show("one two three\r\nfour five");
    At(1, 0, {WM_LBUTTONDOWN});
    At(2, 1, {WM_MOUSEMOVE, WM_LBUTTONUP});
    // The button is up by now, so this move must leave the selection alone.
    At(4, 1, {WM_MOUSEMOVE});
    EXPECT_EQ(Copied(), "ne two three\r\nfo");
    EXPECT_EQ(GetCapture(), nullptr);

    {
        // The click extends from the old start at column 1 of the first line, and the end column
        // is exclusive: column 7 takes in "four fi".
        const Holding key({VK_SHIFT});
        At(7, 1, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    }
    EXPECT_EQ(Copied(), "ne two three\r\nfour fi");

    At(5, 0, {WM_LBUTTONDBLCLK, WM_LBUTTONUP});
    EXPECT_EQ(Copied(), "two");
    // A press that follows a double click at once counts as the third click and takes the whole
    // line.
    At(5, 0, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    EXPECT_EQ(Copied(), "one two three");

    // After a double click the drag grows by words: column 9 lies inside "three", which is taken
    // whole.
    At(5, 0, {WM_LBUTTONDBLCLK});
    At(9, 0, {WM_MOUSEMOVE, WM_LBUTTONUP});
    EXPECT_EQ(Copied(), "two three");
    SendToView(WM_TIMER, IDT_DBLCLK);  // Too late for a third click.
    At(5, 0, {WM_LBUTTONDOWN});
    At(7, 0, {WM_MOUSEMOVE, WM_LBUTTONUP});
    EXPECT_EQ(Copied(), "wo");
}

// The first click finds no selection and only sets the start at column 5. The second extends from
// there to column 9, which gives "five".
TEST_F(Mouse, AShiftClickWithNothingToExtendIsAPlainClick) {
    Show("one two three\r\nfour five");
    const Holding key({VK_SHIFT});
    At(5, 1, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    EXPECT_EQ(Copied(), "");
    At(9, 1, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    EXPECT_EQ(Copied(), "five");
}

TEST_F(Mouse, ADragAboveTheWindowScrollsUntilTheCaptureIsLost) {
    // Leaves room on the screen above the view, where the pointer has to go.
    MoveWindow(host.Frame(), 0, 200, TestHost::kTerminalSize.cx, TestHost::kTerminalSize.cy, TRUE);
    Show(NumberedLines(0, 40));
    const POINT above = OnScreen(PointAt(0, -6));
    SetCursorPos(above.x, above.y);
    At(0, 1, {WM_LBUTTONDOWN});
    ASSERT_TRUE(host.PumpUntil([&] { return TopLine() == 0; }));
    host.Pump();

    // Giving the capture to another window takes it from the view in mid-drag, with no button-up
    // message.
    SetCapture(host.Parent());
    ReleaseCapture();
    // KillTimer fails for a timer that does not exist, so this shows that the view has stopped its
    // own.
    EXPECT_FALSE(KillTimer(host.View(), IDT_AUTOSCROLL));
    At(3, 3, {WM_MOUSEMOVE});
    EXPECT_TRUE(Copied().starts_with("line 0\r\nline 1\r\n"));
}

TEST_F(Mouse, TheWheelAndTheScrollBarMoveTheView) {
    Show(NumberedLines(0, 200));
    const int bottom = TopLine();
    const int page = device.Sizes().back().rows - 1;
    const auto wheel = [](int delta) { return MAKEWPARAM(0, delta); };
    // The steps build on each other, so their order matters. Three notches move three lines, while
    // a quarter of a notch the other way still moves a whole one. A page is one line less than the
    // view, so paging up from page + 1 ends at 1.
    const struct {
        UINT Message;
        WPARAM Parameter;
        int TopLine;
    } steps[] = {
        {WM_MOUSEWHEEL, wheel(3 * WHEEL_DELTA), bottom - 3},
        {WM_MOUSEWHEEL, wheel(-WHEEL_DELTA / 4), bottom - 2},
        {WM_VSCROLL, SB_TOP, 0},
        {WM_VSCROLL, SB_PAGEDOWN, page},
        {WM_VSCROLL, SB_LINEDOWN, page + 1},
        {WM_VSCROLL, SB_ENDSCROLL, page + 1},
        {WM_VSCROLL, SB_PAGEUP, 1},
        {WM_VSCROLL, SB_BOTTOM, bottom},
    };
    for (const auto& step : steps) {
        SendToView(step.Message, step.Parameter);
        EXPECT_EQ(TopLine(), step.TopLine) << step.Message << ' ' << step.Parameter;
    }
}

TEST_F(Mouse, TheMenuOpensAtThePointerOrBelowTheCursor) {
    // Row 3 and column 11 count from one, so the cursor is in cell (10, 2) and the menu belongs at
    // the top of row 3.
    Show("\e[3;11H");
    const POINT pointer = OnScreen(PointAt(30, 5));
    // Windows sends (-1, -1) when the menu is asked for from the keyboard.
    const std::pair<POINT, POINT> cases[] = {{pointer, pointer},
                                             {{-1, -1}, OnScreen(PointAt(10, 3))}};
    for (const auto& [given, expected] : cases) {
        RECT shown{};
        host.User.OnNextMenu = [&](HMENU menu, const RECT& place) {
            EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(TerminalCommand::Copy));
            shown = place;
        };
        SendToView(WM_CONTEXTMENU, 0, MAKELPARAM(given.x, given.y));
        EXPECT_NEAR(shown.left, expected.x, 1);
        EXPECT_NEAR(shown.top, expected.y, 1);
    }
}

TEST_F(Mouse, TheMenusCommandsPasteAndClear) {
    Show("one\r\ntwo");
    At(0, 0, {WM_LBUTTONDOWN});
    At(3, 1, {WM_MOUSEMOVE, WM_LBUTTONUP});
    host.Run(TerminalCommand::Copy);
    host.Run(TerminalCommand::Paste);
    Show("\e[?2004h");
    host.Run(TerminalCommand::Paste);
    // Each line break is pasted as a lone carriage return. Once the device has turned bracketed
    // paste on, the same text comes between the two markers.
    EXPECT_EQ(device.TakeHeard(), "one\rtwo\e[200~one\rtwo\e[201~");

    host.Run(TerminalCommand::ClearScreen);
    Show("\e[6n");
    EXPECT_EQ(device.TakeHeard(), "\e[1;1R");
    EXPECT_TRUE(host.ReadOutput().value().starts_with("one\r\ntwo\r\n")) << "in the scroll-back";
    host.Run(TerminalCommand::ClearScrollback);
    EXPECT_EQ(host.ReadOutput(), "");
}

}  // namespace
}  // namespace velm
