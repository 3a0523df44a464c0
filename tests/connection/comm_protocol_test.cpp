#include "connection/comm_protocol.h"

#include <gtest/gtest.h>

#include "tools/memory_protocol.h"

namespace velm {
namespace {

constexpr TermSize kSize{100, 30};

TEST(ProtocolFunctions, DoNothingWithoutAConnection) {
    CurrentProtocol.reset();
    std::uint8_t byte = 'x';
    EXPECT_EQ(ProtocolRead(&byte), 0);
    EXPECT_EQ(byte, 'x');
    EXPECT_EQ(ProtocolWrite("a", 1), 0);
    EXPECT_EQ(ProtocolSetTermSize(&kSize), 0);
}

TEST(ProtocolFunctions, ReachTheCurrentProtocolAndPassItsResultsOn) {
    MemoryProtocol& device = MemoryProtocol::Install();
    device.SetInput("a");
    device.LoseLink();
    std::uint8_t byte = 0;
    EXPECT_EQ(ProtocolRead(&byte), 1);
    EXPECT_EQ(byte, 'a');
    EXPECT_EQ(ProtocolRead(&byte), kReadLinkLost);
    ProtocolWrite("ls", 2);
    EXPECT_EQ(device.TakeOutput(), "ls");
    EXPECT_EQ(ProtocolSetTermSize(&kSize), 1);
    EXPECT_EQ(device.ReportedSizes(), std::vector{kSize});
}

}  // namespace
}  // namespace velm
