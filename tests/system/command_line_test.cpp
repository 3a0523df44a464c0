// The host sends a line and reads what the device prints.
#include <algorithm>

#include "tests/system/system_fixture.h"

namespace velm {
namespace {

constexpr int kScrollbackLines = 10'000;

using CommandLine = SessionTest;

TEST_F(CommandLine, GivesTheTextBelowTheLineUpToTheCursorAgainAndAgain) {
    Show("banner\r\n$ ");
    EXPECT_EQ(host.ReadOutput(), "banner\r\n$");

    EXPECT_EQ(SendLine("cat 中"), VELM_DONE);
    EXPECT_EQ(device.TakeHeard(), "cat \xE4\xB8\xAD\n");
    Show("cat");
    EXPECT_EQ(host.ReadOutput(), "");

    Show("\r\none   \r\n\r\n\xE4\xB8\xAD\r\n$ beyond\e[6D");
    EXPECT_EQ(host.ReadOutput(), "one\r\n\r\n中\r\n$");
    EXPECT_EQ(host.ReadOutput(), "one\r\n\r\n中\r\n$");
}

TEST_F(CommandLine, KeepsWhatDoesNotFitUntilTheNextLine) {
    Show("0123456789");
    EXPECT_EQ(host.ReadOutput(5), "0123");
    EXPECT_EQ(host.ReadOutput(1), "");
    EXPECT_EQ(host.ReadOutput(5), "4567");
    EXPECT_EQ(host.ReadOutput(5), "8901");
    SendLine("");
    Show("\r\nnew");
    EXPECT_EQ(host.ReadOutput(), "new");
}

TEST_F(CommandLine, RefusesBadArgumentsAndAMissingConnection) {
    char buffer[] = "untouched";
    const auto read = host.Table().LibReadOutput;
    EXPECT_EQ(read(buffer, 0), VELM_NOT_DONE);
    EXPECT_EQ(read(buffer, -1), VELM_NOT_DONE);
    EXPECT_EQ(read(nullptr, 8), VELM_NOT_DONE);
    EXPECT_EQ(SendLine(nullptr), VELM_NOT_DONE);
    host.Run(TerminalCommand::Disconnect);
    EXPECT_EQ(read(buffer, sizeof buffer), VELM_NOT_DONE);
    EXPECT_EQ(SendLine("ls"), VELM_NOT_DONE);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(device.Heard(), "");
}

TEST_F(CommandLine, TheStartFollowsItsTextThroughAFullScrollbackAndAResize) {
    Show(NumberedLines(0, kScrollbackLines + 100) + "$ ");
    SendLine("");
    const std::string answer = NumberedLines(0, 50) + "$";
    Show("\r\n" + answer);
    EXPECT_EQ(host.ReadOutput(), answer);
    for (const SIZE size : {SIZE{400, 200}, SIZE{1000, 700}}) {
        host.Resize(size);
        EXPECT_EQ(host.ReadOutput(), answer);
    }

    // Once it has left the buffer, all that is left.
    const std::string flood = NumberedLines(0, kScrollbackLines + 100) + "$";
    Show(flood);
    const std::string rest = host.ReadOutput().value();
    EXPECT_TRUE(flood.ends_with(rest));
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), kScrollbackLines - 1);
}

TEST_F(CommandLine, TheCaptureStartsOverWithAnEmptyBuffer) {
    const std::function<void()> clearings[] = {
        [&] { host.Run(TerminalCommand::ClearScrollback); },
        [&] { Show("\ec"); },
        [&] {
            host.Run(TerminalCommand::Disconnect);
            host.LogIn();
        },
    };
    for (const auto& clear : clearings) {
        Show(NumberedLines(0, 5));
        SendLine("");
        Show("\r\nleft pending");
        EXPECT_EQ(host.ReadOutput(5), "left");
        clear();
        Show("fresh");
        EXPECT_EQ(host.ReadOutput(), "fresh");
    }
}

TEST_F(CommandLine, ReadingRunsTheHostsMessagesButLeavesItsQuit) {
    PostMessageA(host.View(), WM_CHAR, 'x', 1);
    PostQuitMessage(7);
    EXPECT_EQ(host.ReadOutput(), "");
    EXPECT_EQ(device.Heard(), "x");
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7U);

    PostMessageA(host.Parent(), WM_CLOSE, 0, 0);
    EXPECT_EQ(host.ReadOutput(), std::nullopt);
    EXPECT_FALSE(device.InSession());
}

TEST_F(CommandLine, ReadingReturnsUnderEndlessOutput) {
    device.Repeat("more and more\r\n");
    for (int round = 0; round < 3; ++round) EXPECT_TRUE(host.AwaitOutput("more and more"));
}

}  // namespace
}  // namespace velm
