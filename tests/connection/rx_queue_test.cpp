#include "connection/ports/rx_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/byte_streams.h"

namespace velm {
namespace {

void Append(RxQueue& queue, std::string_view text) {
    AppendToRxQueue(queue, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// The bytes read, or else the result as a number.
std::string Read(RxQueue& queue, int length) {
    std::vector<std::uint8_t> buffer(length);
    const int result = ReadQueued(queue, buffer.data(), length, 1);
    return result > 0 ? std::string(buffer.begin(), buffer.begin() + result)
                      : std::to_string(result);
}

TEST(RxQueue, GivesBytesInOrderAndThenTimesOut) {
    RxQueue queue;
    Append(queue, "abc");
    EXPECT_EQ(Read(queue, 1), "a");
    Append(queue, "de");
    EXPECT_EQ(Read(queue, 1), "b");
    EXPECT_EQ(Read(queue, 2), "cd");
    EXPECT_EQ(Read(queue, 9), "e");
    EXPECT_EQ(Read(queue, 1), "-2");

    Append(queue, "fg");
    EXPECT_EQ(Read(queue, 1), "f");
    Append(queue, "h");
    FlushRxQueue(queue);
    EXPECT_EQ(Read(queue, 1), "-2");
}

TEST(RxQueue, PacksBlocksIntoAChunkWhileTheyFitWithRoomToSpare) {
    RxQueue queue;
    const std::string bytes = RandomBytes(2 * kRxChunkSize);
    Append(queue, bytes.substr(0, 500));
    Append(queue, bytes.substr(500, 11));
    EXPECT_EQ(queue.Arrived.size(), 1u);
    Append(queue, bytes.substr(511, 1));
    EXPECT_EQ(queue.Arrived.size(), 2u);
    Append(queue, bytes.substr(512));
    EXPECT_EQ(Read(queue, 3 * kRxChunkSize), bytes);
}

TEST(RxQueue, NeedsItsSemaphoreOnlyWhenEmpty) {
    RxQueue queue;
    Append(queue, "ab");
    queue.DataSemaphore.reset();
    EXPECT_EQ(Read(queue, 1), "a");
    EXPECT_EQ(Read(queue, 1), "b");
    EXPECT_EQ(Read(queue, 1), "-1");
}

}  // namespace
}  // namespace velm
