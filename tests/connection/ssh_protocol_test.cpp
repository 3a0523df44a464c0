#include "connection/ssh_protocol.h"

#include <gtest/gtest.h>

#include <bit>

#include "connection/serial_protocol.h"
#include "tests/support/companion_library.h"
#include "tests/support/serial_far_end.h"

namespace velm {
namespace {

constexpr TermSize kSize{300, 43};
constexpr std::string_view kHandLaidFolder = "test_libraries/hand_laid";

bool LibraryIsLoaded() {
    return GetModuleHandleA(kRemoteDevLibrary) != nullptr;
}

int Open(CSSHProtocol& ssh, const std::string& text) {
    RemoteHostSettings settings;
    settings.FromText(text);
    return ssh.Open(&settings);
}

void ExpectNotConnected(CSSHProtocol& ssh) {
    std::uint8_t byte = 0;
    EXPECT_EQ(ssh.Read(&byte), 0);
    EXPECT_EQ(WriteText(ssh, "a"), 0);
    EXPECT_EQ(ssh.SetTermSize(&kSize), 0);
}

TEST(SshLibrary, WhenMissingOrWithoutItsEntryPointMakesOpenFail) {
    for (const char* name : {"test_libraries/none", "test_libraries/empty"}) {
        SCOPED_TRACE(name);
        const CompanionFolder folder(name);
        CSSHProtocol ssh;
        EXPECT_FALSE(LibraryIsLoaded());
        EXPECT_EQ(Open(ssh, "h\a0\au\ap"), -1);
        ExpectNotConnected(ssh);
    }
}

TEST(SshLibrary, IsReleasedOnceAndNeverCalledAfterwards) {
    const CompanionFolder folder(kHandLaidFolder);
    CSSHProtocol first;
    {
        CSSHProtocol second;
        first.Close();
        first.Close();
        EXPECT_TRUE(LibraryIsLoaded());
    }
    EXPECT_FALSE(LibraryIsLoaded());
    EXPECT_EQ(Open(first, "h\a0\au\ap"), -1);
}

TEST(SshLibrary, LoadsAfterASerialSession) {
    SerialFarEnd farEnd;
    const SerialSettings settings = farEnd.Settings();
    for (int session = 0; session < 5; ++session) {
        CSerialProtocol line;
        ASSERT_EQ(line.Open(&settings), 0);
        std::uint8_t byte = 0;
        for (int read = 0; read < 20; ++read) line.Read(&byte);
    }
    const CompanionFolder folder(kHandLaidFolder);
    const CSSHProtocol ssh;
    EXPECT_TRUE(LibraryIsLoaded());
}

// The port of a login is the result that this library gives for it.
class HandLaidSession : public testing::Test {
protected:
    // A reference of the test's own keeps the log readable after Close.
    void SetUp() override { ASSERT_TRUE(library_); }
    void TearDown() override { FreeLibrary(library_); }

    std::string TakeCalls() {
        return std::bit_cast<const char* (*)()>(GetProcAddress(library_, "TakeCalls"))();
    }

    CompanionFolder folder_{kHandLaidFolder};
    HMODULE library_ = LoadLibraryA(kRemoteDevLibrary);
    CSSHProtocol ssh_;
};

TEST_F(HandLaidSession, GetsEachCallInItsSlot) {
    ExpectNotConnected(ssh_);
    ASSERT_EQ(Open(ssh_, "board\a0\aroot\asecret"), 0);
    EXPECT_EQ(WriteText(ssh_, "ls"), 2);
    EXPECT_EQ(ReadBytes(ssh_, 1), "r");
    EXPECT_EQ(ssh_.SetTermSize(&kSize), 1);
    EXPECT_EQ(ssh_.Close(), 0);
    EXPECT_EQ(ssh_.Close(), 0);
    ExpectNotConnected(ssh_);
    EXPECT_EQ(TakeCalls(),
              "create 0;connect board root secret 15;send ls;receive 1;size 300x43;"
              "disconnect;destroy;");
}

TEST_F(HandLaidSession, IsDestroyedAtOnceWhenItsLoginFails) {
    for (const int code : {kSshNoConnection, kSshLoginRefused, 7}) {
        EXPECT_EQ(Open(ssh_, "h\a" + std::to_string(code) + "\au\ap"), code);
        ExpectNotConnected(ssh_);
        EXPECT_EQ(TakeCalls(), "create 0;connect h u p 15;destroy;");
    }
}

TEST_F(HandLaidSession, MakesOpenFailWhenItCannotBeCreated) {
    ASSERT_EQ(Open(ssh_, "h\a0\au\ap"), 0);
    TakeCalls();
    CSSHProtocol second;
    EXPECT_EQ(Open(second, "h\a0\au\ap"), -1);
    EXPECT_EQ(TakeCalls(), "create 0;");
}

TEST_F(HandLaidSession, NeverGetsATextThatWasCut) {
    const std::string host(127, 'h');
    const std::string user(127, 'u');
    const std::string password(63, 'p');
    EXPECT_EQ(Open(ssh_, host + "x\a0\au\ap"), -1);
    EXPECT_EQ(Open(ssh_, "h\a0\a" + user + "x\ap"), -1);
    EXPECT_EQ(Open(ssh_, "h\a0\au\a" + password + "x"), -1);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(Open(ssh_, host + "\a0\a" + user + "\a" + password), 0);
    EXPECT_EQ(TakeCalls(), "create 0;connect " + host + " " + user + " " + password + " 15;");
}

class StandInSession : public testing::Test {
protected:
    CompanionFolder folder_{kStandInFolder};
    CSSHProtocol ssh_;
    RemoteHostSettings login_ = DemoDeviceLogin();
};

TEST_F(StandInSession, ReachesAShellThatLearnsTheSizeAndEndsTheLinkWhenItExits) {
    ASSERT_EQ(ssh_.Open(&login_), kSshLoggedIn);
    ASSERT_TRUE(ReadUntil(ssh_, "demo$ "));
    std::uint8_t byte = 0;
    EXPECT_EQ(ssh_.Read(&byte), 0);

    ssh_.SetTermSize(&kSize);
    WriteText(ssh_, "echo \"$(stty size) [$VELM_DEMO_PASSWORD]\"; exit\r");
    EXPECT_TRUE(ReadUntil(ssh_, "43 300 []"));
    ReadBytes(ssh_, SIZE_MAX);
    EXPECT_EQ(ssh_.Read(&byte), kReadLinkLost);
}

TEST_F(StandInSession, TellsARefusedLoginFromNoConnection) {
    RemoteHostSettings wrong = login_;
    wrong.Password.Set("guess");
    EXPECT_EQ(ssh_.Open(&wrong), kSshLoginRefused);
    wrong = login_;
    wrong.User.Set("stranger");
    EXPECT_EQ(ssh_.Open(&wrong), kSshLoginRefused);
    wrong = login_;
    wrong.Host.Set("board.invalid");
    EXPECT_EQ(ssh_.Open(&wrong), kSshNoConnection);
}

}  // namespace
}  // namespace velm
