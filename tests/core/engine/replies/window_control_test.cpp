/*
 * Feeds window-control and title sequences to the terminal and checks the replies it sends and the
 * state it leaves in Windowless. Ask covers a query with its reply; Feed covers a sequence whose
 * effect is read from the window. State carries over between the steps of one test, so later
 * expectations can rest on earlier requests, until Start begins afresh.
 */
#include "core/engine/connection_state.h"
#include "core/engine/replies/window_title.h"
#include "tests/core/engine/reply_fixture.h"

namespace velm {
namespace {

using WindowControlTest = ReplyTest;

std::string Title(const std::string& text) {
    return "\e]2;" + text + "\a";
}

Configure Titles(TitleMode mode, Flags<Permission> permissions = {Permission::TitleReports}) {
    return [=](TerminalSettings& settings) {
        settings.WindowTitle = "term";
        settings.TitleMode = mode;
        settings.PermissionBits = permissions;
    };
}

TEST_F(WindowControlTest, EachPermissionAllowsOnlyItsOwnOperations) {
    std::string everything;
    for (int number = 0; number < 25; ++number) {
        everything += "\e[" + std::to_string(number) + ";30;40t";
    }
    EXPECT_EQ(Ask(everything), "");
    Settings.PermissionBits = {Permission::WindowReports};
    // The -1 comes back as 4294967295, its unsigned 32-bit form. Sizes are reported height first:
    // {640, 480} gives 4;480;640. The sweep's own 8;30;40 comes before its size query, so 8;24;80
    // also shows that the resize was refused.
    Windowless.WindowPosition = {-1, 7};
    Windowless.WindowSize = {640, 480};
    Windowless.WorkAreaCells = {200, 60};
    EXPECT_EQ(Ask(everything), "\e[1t\e[3;4294967295;7t\e[4;480;640t\e[8;24;80t\e[9;60;200t");
    EXPECT_TRUE(Windowless.ShowOperations.empty());

    Settings.PermissionBits = {Permission::WindowActions};
    EXPECT_EQ(Ask(everything + "\e[9;1t\e[9t"), "");
    using enum ShowOperation;
    // The sweep gives the first five. Its 9;30 adds nothing; 9;1 then maximizes, and 9 without a
    // parameter restores.
    EXPECT_EQ(Windowless.ShowOperations,
              (std::vector{Restore, Minimize, Raise, Lower, Repaint, Maximize, Restore}));

    Settings.PermissionBits = {Permission::WindowReports};
    Windowless.Iconic = true;
    // The position and sizes are those that the sweep set while actions were allowed.
    EXPECT_EQ(Ask("\e[11t\e[13t\e[14t\e[18t"), "\e[2t\e[3;30;40t\e[4;30;40t\e[8;30;40t");
}

TEST_F(WindowControlTest, SizeInCellsHasDefaultsAndLeavesOutTheStatusLine) {
    Settings.PermissionBits = {Permission::WindowActions, Permission::WindowReports};
    EXPECT_EQ(Ask("\e[8;2;2t\e[18t"), "\e[8;2;2t");
    // A size of 1 by 1 gives 24 by 80, where 2 by 2 was kept.
    EXPECT_EQ(Ask("\e[8;1;1t\e[18t"), "\e[8;24;80t");
    EXPECT_EQ(Ask("\e[8;30t\e[2$~\e[18t"), "\e[8;30;80t");
    EXPECT_EQ(Ask("\e[8;5;99999999999t\e[18t"), "\e[8;5;500t");
}

TEST_F(WindowControlTest, TitleReports) {
    using enum TitleMode;
    const std::string ask = Title("host") + "\e[21t";
    // Request 21 is answered with l and 20 with L. EmptyTitleReports wins over TitleReports when
    // both are set, and a title with a line end is not reported: the reply falls back to "term".
    ExpectReplies({
        {"not permitted", ask + "\e[20t", "", Titles(RemoteOnly, {Permission::WindowReports})},
        {"empty", ask + "\e[20t", "\e]l\e\\\e]L\e\\",
         Titles(RemoteOnly, {Permission::EmptyTitleReports, Permission::TitleReports})},
        {"remote ignored", ask, "\e]lterm\e\\", Titles(Ignored)},
        {"remote only", ask + "\e[20t", "\e]lhost\e\\\e]Lhost\e\\", Titles(RemoteOnly)},
        {"no remote title", "\e[21t", "\e]lterm\e\\", Titles(RemoteOnly)},
        {"remote first", ask, "\e]lhost term\e\\", Titles(RemoteFirst)},
        {"remote last", ask, "\e]lterm host\e\\", Titles(RemoteLast)},
        {"no line end comes back", Title("ls\r") + "\e[21t", "\e]lterm\e\\", Titles(RemoteOnly)},
    });
}

TEST_F(WindowControlTest, DeviceNamesTheWindowOnlyWhenAllowed) {
    Start(Titles(TitleMode::Ignored));
    Feed(Title("host"));
    EXPECT_EQ(Windowless.Title + Connection.RemoteTitle, "");

    Start(Titles(TitleMode::RemoteFirst));
    Feed(Title(std::string(60, 'x')));
    EXPECT_EQ(Windowless.Title, std::string(49, 'x') + " term");
    Feed(Title(""));
    EXPECT_EQ(Windowless.Title, "term");
    // The escape breaks off "stale", and the next command has no text of its own; the leftover
    // must not become its title.
    Feed(Title("host") + "\e]2;stale\e[m\e]0\a");
    EXPECT_EQ(Windowless.Title, "host term") << "a command that ends before its text";
}

TEST_F(WindowControlTest, TitleFormatAddsTheConnection) {
    Start(Titles(TitleMode::RemoteOnly));
    Settings.HostName = "board";
    Settings.TcpPort = 22;
    Settings.ComPort = 3;
    Settings.TitleBaudRate = 9600;
    Settings.TitleNumber = 2;
    Feed(Title("sh"));
    const auto titleWith = [](Flags<TitleFlag> format) {
        Settings.TitleFormat = format;
        UpdateWindowTitle();
        return Windowless.Title;
    };
    constexpr auto kShown = TitleFlag::Connection;
    constexpr auto kFirst = TitleFlag::ConnectionFirst;

    // ConnectionFirst alone shows no connection; it only sets the order once Connection is there
    // too.
    EXPECT_EQ(titleWith({kFirst, TitleFlag::Number, TitleFlag::VtMark}), "sh (2) VT");
    EXPECT_EQ(titleWith({kShown}), "sh - board");
    EXPECT_EQ(titleWith({kShown, kFirst, TitleFlag::TcpPort}), "board:22 - sh");
    Connection.IsSerialLine = true;
    EXPECT_EQ(titleWith({kShown, kFirst, TitleFlag::TcpPort}), "COM3 - sh");
    EXPECT_EQ(titleWith({kShown, TitleFlag::BaudRate}), "sh - COM3:9600baud");
    Connection.TitleConnecting = true;
    EXPECT_EQ(titleWith({kShown, kFirst}), "term - [connecting...]");
    Connection.TitleConnecting = Connection.Open = false;
    EXPECT_EQ(titleWith({kShown, kFirst}), "term - [disconnected]");

    Settings.UiLanguageFile = "ui.lng";
    // A raw string, so the backslashes reach the program as they stand: \t is turned into a tab,
    // and \0 ends the text before "rest".
    Windowless.Profile["ui.lng/Mirel Term/DLG_MAIN_TITLE_DISCONNECTED"] = R"(off\tline\0rest)";
    EXPECT_EQ(titleWith({kShown, TitleFlag::VtMark}), "term - off\tline VT");
}

TEST_F(WindowControlTest, EucTitleBecomesShiftJisInTheJapaneseLocale) {
    Settings.TitleMode = TitleMode::RemoteOnly;
    Settings.KanjiCodeReceive = KanjiCode::Euc;
    // B0 A1 is a whole pair and becomes 88 9F; the last B0 has no second byte and stays. The
    // upper-case locale name does not match, so nothing is converted then.
    const std::string title = "x\xB0\xA1y\xB0";
    Settings.Locale = "JAPANESE";
    Feed(Title(title));
    EXPECT_EQ(Windowless.Title, title);
    Settings.Locale = "japanese";
    Feed(Title(title));
    EXPECT_EQ(Windowless.Title, "x\x88\x9Fy\xB0");
}

}  // namespace
}  // namespace velm
