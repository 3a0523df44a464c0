// Connecting and disconnecting.
#include "core/engine/window_messages.h"
#include "tests/system/system_fixture.h"

namespace velm {
namespace {

using Sessions = WindowTest;

TEST_F(Sessions, OtherHostCommandsOpenTheDialog) {
    EXPECT_EQ(Command("t1"), VELM_DONE);
    EXPECT_EQ(host.User.DialogsSeen(), 0);
    // The cast gives the list one element type, which a bare nullptr would not allow. Each dialog
    // is cancelled by the default user, and the command still counts as done.
    for (const char* command : {static_cast<const char*>(nullptr), "", "sboard\a22\aroot\a"}) {
        EXPECT_EQ(Command(command), VELM_DONE);
    }
    EXPECT_EQ(host.User.DialogsSeen(), 3);
    ExpectConnected(host, false);

    host.LogIn();
    EXPECT_EQ(Command(nullptr), VELM_DONE);
    // The fourth is the one LogIn itself went through.
    EXPECT_EQ(host.User.DialogsSeen(), 4) << "none while connected";
}

TEST_F(Sessions, FailuresAreShownAndLeaveNoSession) {
    // The 7 stands for a result with no message of its own, which is shown like a missing
    // connection.
    for (const int result : {kSshLoginRefused, kSshNoConnection, 7}) {
        device.LoginResult = result;
        host.LogIn();
    }
    // A login that fails must not be remembered.
    EXPECT_EQ(host.IniText(), "");
    EXPECT_EQ(Command("c99"), VELM_DONE);
    // The same port gives another box here than as a host command, and an entry that cannot be
    // read gives one without text.
    for (const char* stored : {"c99", "x"}) {
        WritePrivateProfileStringA("TERM", "PARAM", stored, host.IniPath().c_str());
        host.Run(TerminalCommand::LastConnection);
    }

    EXPECT_EQ(host.User.TakeBoxes(), (Boxes{{"终端", "SSH登录失败"},
                                            kNoConnectionBox,
                                            kNoConnectionBox,
                                            {"Velm_Terminal", "无法建立连接"},
                                            kNoConnectionBox,
                                            {"终端", ""}}));
    ExpectConnected(host, false);
}

TEST_F(Sessions, TheLastLoginOutlivesTheLibraryWithoutItsPasswordInClear) {
    // With nothing stored, the command falls back to the dialog, which the default user cancels.
    host.Run(TerminalCommand::LastConnection);
    EXPECT_EQ(host.User.DialogsSeen(), 1) << "there is none yet";
    host.LogIn();
    EXPECT_NE(host.IniText().find("PARAM=sboard\a2222\aroot\a"), std::string::npos);
    EXPECT_EQ(host.IniText().find("open-sesame"), std::string::npos);

    host.DestroyTerminal();
    // Nothing in memory survives this, so the login below can only come from the settings file.
    host.LoadLibraryAnew();
    host.CreateTerminal();
    host.Run(TerminalCommand::LastConnection);
    ExpectConnected(host, true);
    // Stops the test here if the second login is missing, since its block is read next.
    ASSERT_EQ(device.Logins().size(), 2U);
    const SshLoginBlock login = device.Logins().back();
    EXPECT_STREQ(login.Host, "board");
    EXPECT_EQ(login.Port, 2222);
    EXPECT_STREQ(login.User, "root");
    EXPECT_STREQ(login.Password, "open-sesame");
}

TEST_F(Sessions, TheSizeIsReportedAfterEveryLoginAndResize) {
    host.LogIn();
    host.Run(TerminalCommand::Disconnect);
    host.LogIn();
    ASSERT_EQ(device.Sizes().size(), 2U);
    const TermSize first = device.Sizes()[0];
    // The second session must be told the size although it has not changed.
    EXPECT_EQ(device.Sizes()[1], first);

    host.Resize({TestHost::kTerminalSize.cx + 200, TestHost::kTerminalSize.cy - 100});
    const TermSize size = device.Sizes().back();
    EXPECT_GT(size.columns, first.columns);
    EXPECT_LT(size.rows, first.rows);
    // The cursor stops at the last cell, so its position is the size of the terminal's own grid,
    // rows first. It must agree with what the device was told.
    Show("\e[999;999H\e[6n");
    EXPECT_EQ(device.TakeHeard(),
              "\e[" + std::to_string(size.rows) + ';' + std::to_string(size.columns) + 'R');
}

TEST_F(Sessions, ALostLinkIsShownOnceAndNeverEndsALaterSession) {
    host.LogIn();
    // The session must already be over while the box is still open.
    host.User.OnNextBox = [&] { ExpectConnected(host, false); };
    device.Say("cut off in a sequence\e]0;");
    device.LoseLink();
    // The device reports the loss at every read once it is drained, so the repeated ticks would
    // show a second box if the session went on.
    for (int tick = 0; tick < 4; ++tick) SendToView(WM_TIMER, IDT_POLL);
    host.Pump();
    EXPECT_EQ(host.User.TakeBoxes(), Boxes{kLinkLostBox});

    host.LogIn();
    device.LoseLink();
    // The loss is polled, but no messages are pumped before the session is closed and another
    // opened. A notice left over from the old one must not end the new one.
    SendToView(WM_TIMER, IDT_POLL);
    host.Run(TerminalCommand::Disconnect);
    host.Run(TerminalCommand::LastConnection);
    Show("alive");
    EXPECT_EQ(host.ReadOutput(), "alive");
}

}  // namespace
}  // namespace velm
