// Sessions over real serial ports, and with a real shell. A program of its own, which loads each
// library only once (see TestHost).
#include <atomic>
#include <filesystem>
#include <future>
#include <memory>

#include "tests/support/companion_library.h"
#include "tests/support/serial_far_end.h"
#include "tests/system/soak.h"
#include "tests/system/system_fixture.h"

namespace velm {
namespace {

// The suite shares one loaded library and host, while each test gets a terminal of its own and has
// to account for the boxes it caused.
class RealDevices : public testing::Test {
protected:
    // Members are built from the top and destroyed from the bottom, so the host goes before the
    // companion library, and that before its folder.
    struct Loaded {
        CompanionFolder Folder{kStandInFolder};
        UniqueLibrary Companion{LoadLibraryA(kRemoteDevLibrary)};
        TestHost Host;
    };

    static void SetUpTestSuite() { loaded = std::make_unique<Loaded>(); }
    static void TearDownTestSuite() { loaded.reset(); }

    void SetUp() override { host.CreateTerminal(); }
    // The settings file goes after the terminal, so that no connection is remembered into the next
    // test. A box that a test has not taken fails it here.
    void TearDown() override {
        host.DestroyTerminal();
        std::filesystem::remove(host.IniPath());
        EXPECT_EQ(host.User.TakeBoxes(), Boxes{});
    }

    int Connect(const SerialSettings& port) const {
        return host.Table().LibCommand((kSerialLetter + port.ToText()).c_str());
    }
    int SendLine(const char* line) const { return host.Table().LibSendLine(line); }

    void ExpectASerialSessionWorks() {
        SerialFarEnd device;
        Connect(device.Settings());
        // Five letters from the top left corner leave the cursor in column 6, so the answer "1;6"
        // also proves that the session began on an empty screen.
        device.Send("alive\e[6n");
        EXPECT_TRUE(host.AwaitOutput("alive"));
        EXPECT_EQ(device.Receive(6), "\e[1;6R");
        host.Run(TerminalCommand::Disconnect);
    }

    static inline std::unique_ptr<Loaded> loaded;
    // Can be bound here because SetUpTestSuite runs before the first fixture is made.
    TestHost& host = loaded->Host;
};

TEST_F(RealDevices, TheHostConnectsASerialLineWhichIsNotRemembered) {
    SerialFarEnd device;
    ExpectConnected(host, false);
    EXPECT_EQ(Connect(device.Settings()), VELM_DONE);
    ExpectConnected(host, true);

    device.Send("login: ");
    ASSERT_TRUE(host.AwaitOutput("login:"));
    // A typed character goes out at once and the line follows with its line feed, so the device
    // gets "r" and then "oot\n".
    SendMessageA(host.View(), WM_CHAR, 'r', 1);
    EXPECT_EQ(SendLine("oot"), VELM_DONE);
    EXPECT_EQ(device.Receive(5), "root\n");

    // Again while connected: the same line, on an empty screen.
    EXPECT_EQ(Connect({.PortNumber = 99}), VELM_DONE);
    device.Send("again");
    ASSERT_TRUE(host.AwaitOutput("again"));
    EXPECT_EQ(host.ReadOutput(), "again");

    host.Run(TerminalCommand::Disconnect);
    ExpectConnected(host, false);
    EXPECT_EQ(host.IniText(), "");
}

TEST_F(RealDevices, TheDialogConnectsASerialLineWhichIsRemembered) {
    SerialFarEnd device(kHighRigPort);
    // Runs inside the Run below, which does not return until the dialog is closed.
    host.User.OnNextDialog = [](const ShownDialog& dialog) {
        EXPECT_EQ(dialog.Caption(), "连接");
        dialog.Choose(ShownDialog::kProtocolList, "Serial");
        dialog.Choose(ShownDialog::kPortList, "COM10");
        dialog.Choose(ShownDialog::kBaudRateList, "115200");
        dialog.Press(IDOK);
    };
    host.Run(TerminalCommand::Connect);
    // The number after the "c" is that of the COM port, and the speed follows.
    EXPECT_EQ(host.IniText(), "[TERM]\nPARAM=c10 115200 8 0 0 2\n");

    host.Run(TerminalCommand::Disconnect);
    // No script is set any more, so a dialog would be cancelled and the line below would not reach
    // the device.
    host.Run(TerminalCommand::LastConnection);
    EXPECT_EQ(SendLine("hi"), VELM_DONE);
    EXPECT_EQ(device.Receive(3), "hi\n");
}

TEST_F(RealDevices, AFailedSerialWriteIsReported) {
    SerialFarEnd device;
    Connect(device.Settings());
    // Shows that the line worked, so the later failure can only come from the device's going.
    EXPECT_EQ(SendLine("ls"), VELM_DONE);
    device.Vanish();
    EXPECT_EQ(SendLine("ls"), VELM_NOT_DONE);
}

TEST_F(RealDevices, AShellAnswersOverBothKindsOfConnection) {
    const auto expectAnswer = [&] {
        ASSERT_TRUE(host.AwaitOutput("demo$"));
        // The shell echoes the command with its sum unsolved, so "42" can only come from the
        // answer.
        EXPECT_EQ(SendLine("echo 中文$((6 * 7))"), VELM_DONE);
        EXPECT_TRUE(host.AwaitOutput("中文42\r\ndemo$"));
    };
    Connect({.PortNumber = kDemoDeviceComPort});
    expectAnswer();
    host.Run(TerminalCommand::Disconnect);

    host.LogIn(DemoDeviceLogin());
    expectAnswer();
    EXPECT_EQ(SendLine("exit"), VELM_DONE);
    // The end of the shell is noticed some time later, so the messages must run until the box has
    // come.
    ASSERT_TRUE(host.PumpUntil([&] { return !host.User.Boxes().empty(); }));
    EXPECT_EQ(host.User.TakeBoxes(), Boxes{kLinkLostBox});
}

TEST_F(RealDevices, SoakTheDeviceVanishesInMidSequence) {
    SerialFarEnd device;
    Connect(device.Settings());
    // Leaves a title sequence open, which would swallow the next session's "alive" if the parser
    // kept its state.
    device.Send("cut off\e]2;tit");
    ASSERT_TRUE(host.AwaitOutput("cut off"));
    device.Vanish();
    SendMessageA(host.View(), WM_CHAR, 'a', 1);
    host.Pump();
    host.Run(TerminalCommand::Disconnect);
    ExpectASerialSessionWorks();
}

TEST_F(RealDevices, SoakTheWindowGoesInMidOutput) {
    {
        SerialFarEnd device;
        Connect(device.Settings());
        std::atomic<bool> gone = false;
        // The future's destructor waits for the thread. Being declared last, it goes first, while
        // the flag and the device that the thread uses still exist. The flag must be set on every
        // way out of this block, or that wait could last forever, hence no ASSERT here.
        const auto flood = std::async(std::launch::async, [&] {
            while (!gone && device.Send("endless\r\n")) Sleep(1);
        });
        EXPECT_TRUE(host.AwaitOutput("endless"));
        host.DestroyTerminal();
        gone = true;
    }
    host.CreateTerminal();
    ExpectASerialSessionWorks();
}

TEST_F(RealDevices, SoakWindowsAndSessionsLeaveNothingBehind) {
    // Each round ends as it began, with a fresh terminal, so whatever has been added is a leak.
    ExpectNoGrowth([&] {
        ExpectASerialSessionWorks();
        host.DestroyTerminal();
        host.CreateTerminal();
    });
}

}  // namespace
}  // namespace velm
