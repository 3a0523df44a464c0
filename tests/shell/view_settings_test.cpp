// What the view does under settings that are off by default, and that no host can switch on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine/commands/reset.h"
#include "core/engine/connection_state.h"
#include "core/engine/display_state.h"
#include "core/engine/seam/input.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/window_messages.h"
#include "core/input/paste.h"
#include "shell/main_frame.h"
#include "shell/terminal_app.h"
#include "shell/terminal_doc.h"
#include "shell/terminal_view.h"
#include "tests/framework/windowing.h"
#include "tests/support/held_keys.h"
#include "tools/memory_protocol.h"

namespace velm {
namespace {

class ViewSettings : public testing::Test {
protected:
    ViewSettings() {
        CCreateContext context{&CVelm_TerminalView::kClass, std::make_shared<CVelm_TerminalDoc>()};
        theApp.SetMainWnd(std::make_unique<CMainFrame>());
        AfxGetMainWnd()->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {}, host_.get(), 0,
                                &context);
        MoveWindow(Display.FrameHwnd, 0, 0, 400, 300, TRUE);
        PumpUntil([] { return !GetUpdateRect(Display.TerminalHwnd, nullptr, FALSE); });
        BeginEngineSession();
    }
    ~ViewSettings() override {
        host_.reset();
        EndEngineSession();
        CurrentProtocol.reset();
    }

    static void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        SendMessageA(Display.TerminalHwnd, message, wParam, lParam);
    }
    static void TurnWheel(int notches) {
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA));
    }
    static void Type(char character) { Send(WM_CHAR, character, 1); }

    void Feed(std::string bytes) {
        device.SetInput(std::move(bytes));
        while (device.HasInput()) Send(WM_TIMER, IDT_POLL);
    }

    MemoryProtocol& device = MemoryProtocol::Install();

private:
    UniqueWindow host_ = MakeHostWindow();
};

TEST_F(ViewSettings, TheDeviceGetsTheMouseAndTheFocusInsteadOfASelection) {
    Settings.MouseReportingAllowed = true;
    Feed("text\e[?1002;1004h");
    const LPARAM thirdCell = MAKELPARAM(2 * Display.CellWidth, 0);
    Send(WM_LBUTTONDOWN);
    Send(WM_MOUSEMOVE, MK_LBUTTON, thirdCell);
    Send(WM_LBUTTONUP, 0, thirdCell);
    Send(WM_KILLFOCUS);
    EXPECT_EQ(device.TakeOutput(), "\e[M !!\e[M@#!\e[M##!\e[O");
    EXPECT_FALSE(Modes.SelectionActive);
}

TEST_F(ViewSettings, TheWheelScrollsByItsSettingOrPressesCursorKeys) {
    Settings.WheelLines = 3;
    Settings.WheelCursorKeysAllowed = true;
    Feed(std::string(100, '\n'));
    TurnWheel(1);
    TurnWheel(2);
    EXPECT_EQ(Display.WindowOriginY, -5);

    Feed("\e[?1;7786h");
    TurnWheel(-1);
    EXPECT_EQ(device.TakeOutput(), "\eOB\eOB\eOB");
}

TEST_F(ViewSettings, TypingEndsAViewThatOutputLeavesAlone) {
    Settings.ScrollOnOutputRule = true;
    Feed(std::string(100, '\n'));
    TurnWheel(4);
    Feed("\n");
    EXPECT_EQ(Display.WindowOriginY, -5);
    Type('a');
    EXPECT_EQ(Display.WindowOriginY, 0);
}

TEST_F(ViewSettings, ACharacterTypedWithTheMetaKeyIsNotSentAsText) {
    Settings.MetaKey = MetaKey::Alt;
    const Holding alt({VK_MENU});
    Type('a');
    MSG posted{};
    EXPECT_TRUE(PeekMessageA(&posted, Display.TerminalHwnd, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE));
    EXPECT_EQ(posted.wParam, static_cast<WPARAM>('a'));
    EXPECT_EQ(device.TakeOutput(), "");
}

TEST_F(ViewSettings, ADelayedPasteGoesOnByItselfAndShutsOutTyping) {
    Settings.PasteLineDelay = 20;
    BeginPaste("a\r\nb\r\nc", {});
    PastePump();
    Type('x');
    EXPECT_TRUE(PumpUntil([] { return !PasteInProgress(); }));
    EXPECT_EQ(device.TakeOutput(), "a\rb\rc");
}

// In line-edit mode a full line refuses the next character.
TEST_F(ViewSettings, LocalEchoShowsOnlyWhatWasSent) {
    Connection.LineEditMode = true;
    Feed("\e[12l");
    Send(WM_CHAR, 'x', kQueueSize - 1);
    while (Connection.ReceiveQueue.Count > 0) Send(WM_TIMER, IDT_POLL);
    Type('y');
    Type('z');
    EXPECT_EQ(Connection.ReceiveQueue.Count, 1);
    Connection.LineEditMode = false;
}

TEST_F(ViewSettings, TheCaretsTimerRunsOnlyWhileTheCursorIsSteady) {
    Settings.PermissionBits = {Permission::CursorStyle};
    for (const bool steady : {true, false}) {
        Feed("\e[2 q");
        Settings.SteadyCursor = steady;
        Send(WM_TIMER, IDT_CARET_BLINK);
        const bool wasRunning = KillTimer(Display.TerminalHwnd, IDT_CARET_BLINK) != FALSE;
        EXPECT_EQ(wasRunning, steady);
    }
}

}  // namespace
}  // namespace velm
