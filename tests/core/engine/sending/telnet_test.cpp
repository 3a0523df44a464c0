/*
 * Checks the Telnet requests the engine makes for remote options and window size, as raw bytes and
 * in the log. All of it turns on the global Telnet state: a test sets an option or agreement
 * there, makes a request, then compares the new state and the bytes sent.
 */
#include "core/engine/sending/telnet.h"

#include <cstdio>
#include <memory>

#include "core/engine/buffer/resize.h"
#include "core/engine/connection_state.h"
#include "tests/core/engine/reply_fixture.h"

namespace velm {
namespace {

using namespace std::string_literals;

// The bytes are IAC, DO or DONT, and the number of the echo option.
const std::string kDoEcho = "\xFF\xFD\x01";
const std::string kDontEcho = "\xFF\xFE\x01";

class TelnetTest : public ReplyTest {
protected:
    TelnetTest() {
        Telnet = {};
        Connection.Telnet = true;
    }
    // Also clears Telnet.Log, which would otherwise still point to a file that the test has
    // closed.
    ~TelnetTest() override { Telnet = {}; }
};

TEST_F(TelnetTest, OnlyASettledOptionIsAskedToChange) {
    struct Case {
        RemoteOption Before;
        void (*Request)(Byte);
        RemoteOption After;
        std::string Sent;
    };
    using enum OptionState;
    // A request is sent only from No or Yes. While an answer is outstanding, the opposite wish is
    // just remembered: enabling in WantNo sets OppositeQueued, and disabling again clears it, with
    // nothing sent either time.
    const Case cases[] = {
        {{No}, EnableRemoteOption, {WantYes}, kDoEcho},
        {{Yes}, EnableRemoteOption, {Yes}, ""},
        {{WantNo}, EnableRemoteOption, {WantNo, true}, ""},
        {{WantYes, true}, EnableRemoteOption, {WantYes}, ""},
        {{No}, DisableRemoteOption, {No}, ""},
        {{Yes}, DisableRemoteOption, {WantNo}, kDontEcho},
        {{WantNo, true}, DisableRemoteOption, {WantNo}, ""},
        {{WantYes}, DisableRemoteOption, {WantYes, true}, ""},
    };
    RemoteOption& echo = Telnet.Options[kEchoOption];
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        echo = test.Before;
        test.Request(kEchoOption);
        EXPECT_EQ(echo.State, test.After.State);
        EXPECT_EQ(echo.OppositeQueued, test.After.OppositeQueued);
        EXPECT_EQ(Sent(), test.Sent);
    }
    // The count itself is one past the last option number, and such a request sends nothing.
    EnableRemoteOption(kTelnetOptionCount);
    EXPECT_EQ(Sent(), "");
}

TEST_F(TelnetTest, EchoModeIsNegotiatedWhenTheSettingAsks) {
    EXPECT_EQ(Ask("\e[12h"), "");
    Settings.TelnetEchoNegotiation = true;
    EXPECT_EQ(Ask("\e[12h"), kDoEcho);
    // Plays the part of the remote side's consent. In WantYes the next request would only be
    // queued, and no DONT would go out.
    Telnet.Options[kEchoOption].State = OptionState::Yes;
    EXPECT_EQ(Ask("\e[12l"), kDontEcho);
}

TEST_F(TelnetTest, EachNewWindowSizeIsSentOnceAgreed) {
    ResizeTerminal(100, 30);
    EXPECT_EQ(Sent(), "");
    Telnet.WindowSizeAgreed = true;
    ResizeTerminal(300, 255);
    // 300 is 0x012C and goes as 01 2C. 255 is 00 FF, and its FF is doubled so that it is not read
    // as a command.
    EXPECT_EQ(Sent(), "\xFF\xFA\x1F\x01\x2C\0\xFF\xFF\xFF\xF0"s);
    UpdateWindowSizeOption(300, 255);
    EXPECT_EQ(Sent(), "");
}

TEST_F(TelnetTest, LogShowsWhatWasSent) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(std::tmpfile(), std::fclose);
    ASSERT_NE(log, nullptr);
    Telnet.Log = log.get();
    EnableRemoteOption(kEchoOption);
    // Sent without any agreement when called directly. No size has been recorded in the fresh
    // state, hence the four zero bytes.
    SendWindowSizeOption();

    // A stream that was written to must be repositioned before it can be read.
    std::rewind(log.get());
    std::string text(100, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), log.get()));
    EXPECT_EQ(text, "\r\n> FF FD 01\r\n> FF FA 1F 00 00 00 00 FF F0");
}

}  // namespace
}  // namespace velm
