#include <gtest/gtest.h>

#include <future>

#include "connection/tcp_protocol.h"
#include "tests/support/byte_streams.h"
#include "tests/support/open_handles.h"

namespace velm {
namespace {

constexpr char kPipeName[] = R"(\\.\pipe\velm_test)";
constexpr DWORD kPipeBufferSize = 65536;

// Far more than the socket buffers of both ends hold, so that a write of it must wait.
constexpr std::size_t kFloodSize = 32 << 20;
// Long enough for a write to fill the buffers and find no more room.
constexpr std::chrono::milliseconds kFillTime{500};

std::chrono::milliseconds ProcessorTimeSoFar() {
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) {
        ULARGE_INTEGER count{};
        count.LowPart = time.dwLowDateTime;
        count.HighPart = time.dwHighDateTime;
        return count.QuadPart;
    };
    constexpr std::uint64_t kTicksPerMs = 10'000;
    return std::chrono::milliseconds((ticks(kernel) + ticks(user)) / kTicksPerMs);
}

class TcpConnection : public testing::Test {
protected:
    void SetUp() override {
        sockaddr_in address = LoopbackSocket::Address(0);
        int size = sizeof address;
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        settings_.Port = ntohs(address.sin_port);
    }
    // Also ends a write that still waits.
    void TearDown() override {
        connection_.Close();
        closesocket(listener_);
    }

    void Connect() {
        ASSERT_EQ(listen(listener_, 1), 0);
        ASSERT_EQ(connection_.Open(&settings_), 0);
        ASSERT_TRUE(peer_.Accept(listener_));
    }

    // On a thread of its own. `bytes` must outlive the write.
    void StartWriting(const std::string& bytes) {
        writing_ = std::async(std::launch::async,
                              [this, &bytes] { return WriteText(connection_, bytes); });
    }
    bool StillWriting(std::chrono::milliseconds time) {
        return writing_.wait_for(time) == std::future_status::timeout;
    }

    LoopbackSocket peer_;
    SOCKET listener_ = socket(AF_INET, SOCK_STREAM, 0);
    RemoteHostSettings settings_;
    CTCPProtocol connection_;
    std::future<int> writing_;
};

TEST_F(TcpConnection, CarriesBytesBothWaysAndFallsSilentWhenThePeerCloses) {
    ASSERT_EQ(listen(listener_, 1), 0);
    ASSERT_EQ(connection_.Open(&settings_), 0);
    ASSERT_TRUE(peer_.Accept(listener_));
    EXPECT_EQ(WriteText(connection_, "hello"), 0);
    EXPECT_EQ(ReadBytes(peer_, 5), "hello");

    const std::string burst = RandomBytes(20 * kRxChunkSize);
    peer_.Send(burst);
    peer_.Close();
    EXPECT_TRUE(ReadBytes(connection_, burst.size()) == burst);
    std::uint8_t byte = 0;
    EXPECT_EQ(connection_.Read(&byte), kReadTimedOut);
}

TEST_F(TcpConnection, AWriteWaitsForAPeerThatReadsSlowlyAndLosesNothing) {
    Connect();
    const std::string flood = RandomBytes(kFloodSize);
    StartWriting(flood);
    EXPECT_TRUE(StillWriting(kFillTime));
    EXPECT_TRUE(ReadBytes(peer_, flood.size()) == flood);
    EXPECT_EQ(writing_.get(), 0);
}

TEST_F(TcpConnection, AWaitingWriteTakesNoProcessorAndEndsWhenTheLinkGoes) {
    const std::string flood = RandomBytes(kFloodSize);
    for (const bool peerCloses : {true, false}) {
        SCOPED_TRACE(peerCloses ? "the peer closes" : "the port closes");
        Connect();
        StartWriting(flood);
        ASSERT_TRUE(StillWriting(kFillTime));
        const auto used = ProcessorTimeSoFar();
        EXPECT_TRUE(StillWriting(kFillTime));
        EXPECT_LT(ProcessorTimeSoFar() - used, kFillTime / 5);

        if (peerCloses) {
            peer_.Close();
        } else {
            connection_.Close();
        }
        ASSERT_FALSE(StillWriting(kPatience));
        EXPECT_EQ(writing_.get(), 1);
        connection_.Close();
    }
}

TEST_F(TcpConnection, FailsCleanlyWhenNobodyListens) {
    EXPECT_EQ(connection_.Open(&settings_), -1);
    const int handles = CountOpenHandles();
    EXPECT_EQ(connection_.Open(&settings_), -1);
    EXPECT_EQ(CountOpenHandles(), handles);
}

TEST_F(TcpConnection, FailsWhenThePeerDoesNotAnswer) {
    // A listener whose backlog is full ignores whoever comes next.
    ASSERT_EQ(listen(listener_, 0), 0);
    ASSERT_TRUE(peer_.Connect(settings_.Port));
    EXPECT_EQ(connection_.Open(&settings_), -1);
}

class PipeProtocol final : public CPortProtocol {
public:
    PipeProtocol() : CPortProtocol(PortType::NamedPipe) {}
};

UniqueHandle MakePipeServer() {
    return UniqueHandle(CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1,
                                         kPipeBufferSize, kPipeBufferSize, 0, nullptr));
}

TEST(NamedPipe, CarriesBytesBothWaysAndFallsSilentWhenTheServerCloses) {
    UniqueHandle server = MakePipeServer();
    PipeProtocol pipe;
    ASSERT_EQ(pipe.Open(kPipeName), 0);
    ASSERT_EQ(WriteText(pipe, "hello"), 0);
    char heard[16]{};
    DWORD count = 0;
    ReadFile(server.get(), heard, sizeof heard - 1, &count, nullptr);
    EXPECT_STREQ(heard, "hello");

    const std::string burst = RandomBytes(20 * kRxChunkSize);
    WriteFile(server.get(), burst.data(), burst.size(), &count, nullptr);
    EXPECT_TRUE(ReadBytes(pipe, burst.size()) == burst);

    server.reset();
    std::uint8_t byte = 0;
    EXPECT_EQ(pipe.Read(&byte), kReadTimedOut);
    EXPECT_EQ(WriteText(pipe, "a"), 1);
}

TEST(NamedPipe, ClosesCleanlyRightAfterOpening) {
    const int handles = CountOpenHandles();
    for (int round = 0; round < 20; ++round) {
        const UniqueHandle server = MakePipeServer();
        ASSERT_EQ(PipeProtocol().Open(kPipeName), 0);
    }
    EXPECT_EQ(CountOpenHandles(), handles);
}

TEST(PortDevice, RefusesAMissingPipeAndAnUnknownType) {
    CSerDevice device;
    EXPECT_EQ(device.Open(PortType::NamedPipe, kPipeName), -1);
    EXPECT_EQ(device.Open(PortType{3}, nullptr), -1);
    EXPECT_EQ(device.Write("a", 1), -1);
}

}  // namespace
}  // namespace velm
