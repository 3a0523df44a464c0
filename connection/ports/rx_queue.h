// The queue that carries received bytes from the reader thread to the one thread that consumes
// them.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <list>
#include <span>

#include "connection/ports/events_and_threads.h"

namespace velm {

inline constexpr int kRxChunkSize = 512;

struct SerRxChunk {
    int Count = 0;  // Of unread bytes.
    int ReadPosition = 0;
    std::array<std::uint8_t, kRxChunkSize> Data;
};

struct RxQueue {
    // Guards Arrived. It needs no clean-up, so the queue can be destroyed even if a terminated
    // reader has left it held.
    SRWLOCK Lock = SRWLOCK_INIT;
    std::list<SerRxChunk> Arrived;
    // Older chunks, which the consumer has claimed and reads without the lock.
    std::list<SerRxChunk> Claimed;
    // Released after each append, and waited for only when the queue is empty.
    UniqueHandle DataSemaphore{CreateSemaphoreA(nullptr, 0, 1, nullptr)};
};

// `block` holds 1 to kRxChunkSize bytes.
void AppendToRxQueue(RxQueue& queue, std::span<const std::uint8_t> block);

// The count of bytes taken; kReadTimedOut when none came in time; kReadLinkLost when the wait
// failed. Calls the kernel only when the queue is empty.
int ReadQueued(RxQueue& queue, std::uint8_t* buffer, int length, DWORD timeoutMs);

// For the consumer only.
void FlushRxQueue(RxQueue& queue);

}  // namespace velm
