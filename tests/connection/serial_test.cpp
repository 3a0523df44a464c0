#include <gtest/gtest.h>
#include <io.h>

#include <future>

#include "connection/ports/serial_port.h"
#include "connection/serial_protocol.h"
#include "tests/support/open_handles.h"
#include "tests/support/serial_far_end.h"

namespace velm {
namespace {

int Open(CSerialProtocol& line, const SerialSettings& settings) {
    return line.Open(&settings);
}

int ReadResult(CSerialProtocol& line) {
    std::uint8_t byte = 0;
    return line.Read(&byte);
}

class SerialLine : public testing::TestWithParam<SerialWaitMethod> {
protected:
    void SetUp() override { ChosenSerialWaitMethod = GetParam(); }
};

TEST_P(SerialLine, CarriesBurstsOfAnyBytesBothWaysOnShortAndLongPortNames) {
    const std::string burst = RandomBytes(100 * kRxChunkSize);
    for (const std::uint32_t portNumber : {kLowRigPort, kHighRigPort}) {
        SCOPED_TRACE(portNumber);
        SerialFarEnd farEnd(portNumber);
        CSerialProtocol line;
        ASSERT_EQ(Open(line, farEnd.Settings()), 0);
        EXPECT_EQ(ReadResult(line), kReadTimedOut);

        auto echo = std::async(std::launch::async, [&] {
            return farEnd.Send(burst) && farEnd.Receive(burst.size()) == burst;
        });
        EXPECT_EQ(WriteText(line, burst), 0);
        EXPECT_TRUE(ReadBytes(line, burst.size()) == burst);
        EXPECT_TRUE(echo.get());
        EXPECT_EQ(ReadResult(line), kReadTimedOut);
        EXPECT_FALSE(line.TakeWriteFailure());
    }
}

TEST_P(SerialLine, FailsEveryCallWhileNotOpen) {
    CSerialProtocol line;
    for (const std::uint32_t missingPort : {0u, kLowRigPort, UINT32_MAX}) {
        EXPECT_EQ(Open(line, {.PortNumber = missingPort}), -1) << missingPort;
    }
    EXPECT_EQ(ReadResult(line), -1);

    SerialFarEnd farEnd;
    ASSERT_EQ(Open(line, farEnd.Settings()), 0);
    const TermSize size{80, 24};
    EXPECT_EQ(line.SetTermSize(&size), 0);
    EXPECT_EQ(line.Close(), 0);
    EXPECT_EQ(line.Close(), 0);
    EXPECT_EQ(ReadResult(line), -1);
    EXPECT_EQ(WriteText(line, "a"), -1);
}

TEST_P(SerialLine, TakesAVanishedDeviceForSilentButFailsToWriteToIt) {
    SerialFarEnd farEnd;
    CSerialProtocol line;
    ASSERT_EQ(Open(line, farEnd.Settings()), 0);
    farEnd.Send("a");
    ASSERT_EQ(ReadBytes(line, 1), "a");
    farEnd.Vanish();
    for (int read = 0; read < 100; ++read) ASSERT_EQ(ReadResult(line), kReadTimedOut);
    EXPECT_EQ(WriteText(line, "b"), 1);
    EXPECT_TRUE(line.TakeWriteFailure());
    EXPECT_FALSE(line.TakeWriteFailure());
}

TEST_P(SerialLine, LeavesNoHandleBehindHoweverItEnds) {
    const auto useAndEnd = [] {
        SerialFarEnd farEnd;
        CSerialProtocol line;
        SerialSettings refused = farEnd.Settings();
        refused.StopBits = StopBitsCode{7};
        EXPECT_EQ(Open(line, refused), -1);
        for (const bool vanishes : {false, false, true}) {
            ASSERT_EQ(Open(line, farEnd.Settings()), 0);
            farEnd.Send("a");
            EXPECT_EQ(ReadBytes(line, 1), "a");
            if (vanishes) farEnd.Vanish();
        }
    };
    useAndEnd();
    const int handles = CountOpenHandles();
    for (int round = 0; round < 5; ++round) useAndEnd();
    EXPECT_EQ(CountOpenHandles(), handles);
}

TEST_P(SerialLine, ReachesTheDemoDevicesShell) {
    CSerialProtocol line;
    ASSERT_EQ(Open(line, {.PortNumber = kDemoDeviceComPort}), 0);
    WriteText(line, "sh -c 'echo $TERM; exec sleep 999'\r");
    ASSERT_TRUE(ReadUntil(line, "xterm-color\r\n"));
    WriteText(line, "\x03");
    EXPECT_TRUE(ReadUntil(line, "demo$ "));
}

class SerialPort : public SerialLine {
protected:
    void TearDown() override { port_.Close(); }

    SerialFarEnd farEnd_;
    SerialSettings settings_ = farEnd_.Settings();
    SerDeviceState state_;
    CSerPt port_{state_};
};

TEST_P(SerialPort, AppliesTheLineSettingsButNotFlowControl) {
    settings_.BaudRate = 57600;
    settings_.StopBits = StopBitsCode::Two;
    settings_.FlowControl = FlowControlCode::Hardware;
    ASSERT_TRUE(port_.Open(&settings_));
    DCB control{};
    ASSERT_TRUE(
        GetCommState(reinterpret_cast<HANDLE>(_get_osfhandle(state_.Descriptor)), &control));
    EXPECT_EQ(control.BaudRate, 57600u);
    EXPECT_EQ(control.StopBits, TWOSTOPBITS);
    EXPECT_FALSE(control.fOutxCtsFlow);
}

TEST_P(SerialPort, SelectKeepsOnlyWhatIsReadyAndFindsBytesThatCameBeforeIt) {
    ASSERT_TRUE(port_.Open(&settings_));
    const int count = state_.Descriptor + 1;
    timeval noTime{};
    timeval longTime{.tv_sec = 30, .tv_usec = 0};
    EXPECT_EQ(port_.Select(count, nullptr, nullptr, nullptr, &noTime), 0);

    fd_set readSet{1, {static_cast<SOCKET>(state_.Descriptor)}};
    fd_set exceptionSet = readSet;
    EXPECT_EQ(port_.Select(count, &readSet, nullptr, &exceptionSet, &noTime), 0);
    farEnd_.Send("ab");
    for (int byte = 0; byte < 2; ++byte) {
        ASSERT_EQ(port_.Select(count, &readSet, nullptr, &exceptionSet, &longTime), 1);
        EXPECT_EQ(readSet.fd_count, 1u);
        EXPECT_EQ(exceptionSet.fd_count, 0u);
        EXPECT_EQ(port_.Fill(1), 1);
    }
}

using SerialCommWait = SerialPort;

TEST_P(SerialCommWait, CloseEndsAPendingWaitBeforeItFreesTheRecord) {
    for (const bool vanishes : {false, true}) {
        SCOPED_TRACE(vanishes);
        ASSERT_TRUE(port_.Open(&settings_));
        HANDLE copy = nullptr;
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), port_.GetWaitHandles().Readable,
                                    GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS));
        const UniqueHandle waitEnded(copy);
        ASSERT_FALSE(IsSignalled(waitEnded.get()));
        if (vanishes) farEnd_.Vanish();
        port_.Close();
        EXPECT_TRUE(IsSignalled(waitEnded.get()));
    }
}

const auto kBothMethods = testing::Values(SerialWaitMethod::CommEvent, SerialWaitMethod::Polling);
INSTANTIATE_TEST_SUITE_P(Waits, SerialLine, kBothMethods);
INSTANTIATE_TEST_SUITE_P(Waits, SerialPort, kBothMethods);
INSTANTIATE_TEST_SUITE_P(Waits, SerialCommWait, testing::Values(SerialWaitMethod::CommEvent));

}  // namespace
}  // namespace velm
