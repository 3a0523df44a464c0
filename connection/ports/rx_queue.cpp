/*
 * Passes blocks of bytes between two threads through two lists of chunks, so that the consumer
 * seldom needs the lock. AppendToRxQueue adds to the end of Arrived under the lock and then
 * signals the semaphore. ReadQueued takes bytes from Claimed, and the whole of Arrived is swapped
 * in only once Claimed is empty, which keeps the bytes in order.
 */
#include "connection/ports/rx_queue.h"

#include <algorithm>

#include "connection/protocol_functions.h"

namespace velm {
namespace {

class QueueLock {
public:
    explicit QueueLock(RxQueue& queue) : lock_(queue.Lock) { AcquireSRWLockExclusive(&lock_); }
    QueueLock(const QueueLock&) = delete;
    QueueLock& operator=(const QueueLock&) = delete;
    ~QueueLock() { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK& lock_;
};

int RoomIn(const SerRxChunk& chunk) {
    return kRxChunkSize - (chunk.ReadPosition + chunk.Count);
}

void StoreBlock(RxQueue& queue, std::span<const std::uint8_t> block) {
    const int size = static_cast<int>(block.size());
    const QueueLock lock(queue);
    // An exact fit opens a new chunk too: with 100 bytes stored the room is 412, so a block of 411
    // still goes in but one of 412 does not.
    if (queue.Arrived.empty() || RoomIn(queue.Arrived.back()) <= size) queue.Arrived.emplace_back();
    SerRxChunk& last = queue.Arrived.back();
    std::copy(block.begin(), block.end(), last.Data.end() - RoomIn(last));
    last.Count += size;
}

// Whether there is a claimed chunk to read from.
bool ClaimChunks(RxQueue& queue) {
    if (queue.Claimed.empty()) {
        const QueueLock lock(queue);
        queue.Claimed.swap(queue.Arrived);
    }
    return !queue.Claimed.empty();
}

int TakeBytes(RxQueue& queue, std::uint8_t* buffer, int length) {
    int taken = 0;
    // One call may cross chunks: 600 bytes wanted from chunks of 511 and 200 take 511 and then 89,
    // leaving 111 unread at position 89.
    while (taken < length && ClaimChunks(queue)) {
        SerRxChunk& front = queue.Claimed.front();
        const int count = std::min(front.Count, length - taken);
        std::copy_n(front.Data.begin() + front.ReadPosition, count, buffer + taken);
        taken += count;
        front.ReadPosition += count;
        front.Count -= count;
        if (front.Count == 0) queue.Claimed.pop_front();
    }
    return taken;
}

// Out of line, so that the common case of ReadQueued needs no stack frame.
[[gnu::noinline]] int WaitAndTakeBytes(RxQueue& queue, std::uint8_t* buffer, int length,
                                       DWORD timeoutMs) {
    // A signal may be left over from bytes that were taken without a wait.
    while (!ClaimChunks(queue)) {
        const DWORD outcome = WaitForSingleObject(queue.DataSemaphore.get(), timeoutMs);
        if (outcome == WAIT_TIMEOUT) return kReadTimedOut;
        if (outcome != WAIT_OBJECT_0) return kReadLinkLost;
    }
    return TakeBytes(queue, buffer, length);
}

}  // namespace

void AppendToRxQueue(RxQueue& queue, std::span<const std::uint8_t> block) {
    StoreBlock(queue, block);
    // The semaphore's count stops at 1, so one signal can stand for several appends; the consumer
    // claims them all together.
    ReleaseSemaphore(queue.DataSemaphore.get(), 1, nullptr);
}

int ReadQueued(RxQueue& queue, std::uint8_t* buffer, int length, DWORD timeoutMs) {
    // The terminal reads byte by byte, so nearly every call ends here.
    if (length == 1 && !queue.Claimed.empty() && queue.Claimed.front().Count > 1) {
        SerRxChunk& front = queue.Claimed.front();
        --front.Count;
        *buffer = front.Data[front.ReadPosition++];
        return 1;
    }
    return WaitAndTakeBytes(queue, buffer, length, timeoutMs);
}

void FlushRxQueue(RxQueue& queue) {
    const QueueLock lock(queue);
    queue.Claimed.clear();
    queue.Arrived.clear();
}

}  // namespace velm
