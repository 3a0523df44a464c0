#include <gtest/gtest.h>

#include "connection/tcp_protocol.h"
#include "tests/support/byte_streams.h"
#include "tests/support/open_handles.h"

namespace velm {
namespace {

constexpr char kPipeName[] = R"(\\.\pipe\velm_test)";
constexpr DWORD kPipeBufferSize = 65536;

class TcpConnection : public testing::Test {
protected:
    void SetUp() override {
        sockaddr_in address = LoopbackSocket::Address(0);
        int size = sizeof address;
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        settings_.Port = ntohs(address.sin_port);
    }
    void TearDown() override { closesocket(listener_); }

    LoopbackSocket peer_;
    SOCKET listener_ = socket(AF_INET, SOCK_STREAM, 0);
    RemoteHostSettings settings_;
    CTCPProtocol connection_;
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
