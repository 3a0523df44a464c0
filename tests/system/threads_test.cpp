// The command-line exchange from other threads than the window's.
#include <atomic>
#include <future>
#include <sstream>

#include "tests/support/byte_streams.h"
#include "tests/system/system_fixture.h"

namespace velm {
namespace {

constexpr char kUtf8Character[] = "\xE4\xB8\xAD";  // 中

std::string Repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

class OtherThreads : public SessionTest {
protected:
    std::future<int> SendLineElsewhere(const std::string& line) {
        // The lambda keeps its own copy of the line, because the caller's may be gone before the
        // thread reads it. Without launch::async the call could be put off until get() and run on
        // the window's thread after all.
        return std::async(std::launch::async, [this, line] { return SendLine(line.c_str()); });
    }
};

TEST_F(OtherThreads, NeedNothingOfABlockedWindowThread) {
    Show("text");
    // get() blocks this thread without dispatching messages, so a call that needed the window's
    // thread would hang here.
    EXPECT_EQ(std::async(std::launch::async, [&] { return host.ReadOutput(); }).get(), "text");
    EXPECT_EQ(SendLineElsewhere("ls").get(), VELM_DONE);

    // Runs while the menu is open, with the window's thread again blocked in get().
    host.User.OnNextMenu = [&](HMENU, const RECT&) {
        EXPECT_EQ(SendLineElsewhere("menu").get(), VELM_DONE);
    };
    SendToView(WM_CONTEXTMENU, 0, MAKELPARAM(50, 50));
    EXPECT_EQ(device.Heard(), "ls\nmenu\n");

    // No line may go out while the box about the lost link is up, nor during the login that
    // follows.
    const auto expectRefusal = [&] { EXPECT_EQ(SendLineElsewhere("no").get(), VELM_NOT_DONE); };
    host.User.OnNextBox = expectRefusal;
    device.LoseLink();
    ASSERT_TRUE(host.PumpUntil([&] { return !host.User.Boxes().empty(); }));
    EXPECT_EQ(host.User.TakeBoxes(), Boxes{kLinkLostBox});
    device.OnLogin = expectRefusal;
    host.LogIn();
}

TEST_F(OtherThreads, LinesAndTypedCharactersStayWhole) {
    // Sends half of a two-byte character. The other half follows after both lines, so the device
    // must hear the three UTF-8 bytes of the character whole and last.
    SendToView(WM_CHAR, static_cast<BYTE>("文"[0]), 1);
    auto first = SendLineElsewhere(Repeated("中a", 20));
    auto second = SendLineElsewhere(Repeated("b中", 20));
    EXPECT_EQ(first.get() + second.get(), VELM_DONE);
    SendToView(WM_CHAR, static_cast<BYTE>("文"[1]), 1);

    const std::string a = Repeated(kUtf8Character + std::string("a"), 20) + '\n';
    const std::string b = Repeated(std::string("b") + kUtf8Character, 20) + '\n';
    const std::string typed = "\xE6\x96\x87";
    const std::string heard = device.Heard();
    // Either line may go first, but neither may break into the other.
    EXPECT_TRUE(heard == a + b + typed || heard == b + a + typed) << heard;
}

TEST_F(OtherThreads, TheRestOfALineNeverReachesTheNextSession) {
    auto result = SendLineElsewhere(std::string(30'000, 'x'));
    // Waits until the line is partly out, so that the disconnection cuts it short.
    ASSERT_TRUE(host.PumpUntil([&] { return !device.Heard().empty(); }));
    // Forgets what the old session heard, so whatever is found at the end must have reached the
    // new one.
    device.OnLogin = [&] { device.TakeHeard(); };
    host.Run(TerminalCommand::Disconnect);
    host.Run(TerminalCommand::LastConnection);
    EXPECT_EQ(result.get(), VELM_NOT_DONE);
    EXPECT_EQ(device.Heard(), "");
}

TEST_F(OtherThreads, SeeWholeTextWhileTheWindowReceivesResizesAndGoes) {
    const std::string row = "0123456789";
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    auto sender = std::async(std::launch::async, [&] {
        while (!done) SendLine("ping");
    });
    auto reader = std::async(std::launch::async, [&] {
        while (!done) {
            std::istringstream lines(host.ReadOutput().value_or(""));
            for (std::string line; std::getline(lines, line);) {
                // The last row may still be arriving or be cut by the width, so any beginning of
                // the row passes: "0123" does, "123" does not.
                if (!(row + '\r').starts_with(line)) return "torn: " + line;
            }
            ++reads;
        }
        return std::string();
    });

    // Even rounds end the session, odd ones replace the window. Both then reconnect while the two
    // threads keep calling.
    for (int round = 0; round < 6; ++round) {
        device.Repeat(row + "\r\n");
        for (const SIZE size : {SIZE{400, 200}, SIZE{900, 600}, TestHost::kTerminalSize}) {
            EXPECT_TRUE(host.AwaitOutput(row));
            host.Resize(size);
        }
        if (round % 2 == 0) {
            host.Run(TerminalCommand::Disconnect);
        } else {
            host.DestroyTerminal();
            host.CreateTerminal();
        }
        host.Run(TerminalCommand::LastConnection);
    }
    // Must be reached on every path: the futures wait for their threads on destruction, and those
    // loop until this is set. Hence no ASSERT above.
    done = true;
    EXPECT_EQ(reader.get(), "");
    EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace velm
