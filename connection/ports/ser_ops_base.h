// The interface of a port, which drives one kind of byte device, and the state that it serves.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "connection/ports/events_and_threads.h"
#include "connection/ports/rx_queue.h"

namespace velm {

inline constexpr int kPortOk = 0;
inline constexpr int kPortError = -1;
inline constexpr int kPortWriteFailed = 1;

inline constexpr int kNoDescriptor = -1;

struct SerDeviceState;

struct WaitHandles {
    HANDLE Readable = nullptr;
    HANDLE Exception = nullptr;
};

// Fill, GetWaitHandles, EndWait and Select run on the reader thread. Writes may go on meanwhile;
// Open and Close may not.
class CSerOpsBase {
public:
    CSerOpsBase(const CSerOpsBase&) = delete;
    CSerOpsBase& operator=(const CSerOpsBase&) = delete;
    // Does not close the device.
    virtual ~CSerOpsBase() = default;

    // `parameters` points to the class's parameter record. A failure leaves nothing open.
    virtual bool Open(const void* parameters) = 0;
    virtual void Close() = 0;
    // kPortOk or kPortWriteFailed.
    virtual int WriteAll(const void* bytes, int length);
    virtual void OnOpened() {}
    // Moves received bytes into the queue: their count, 0 or kPortError.
    virtual int Fill(int maximum) = 0;
    // One write: the count of bytes written, or kPortError.
    virtual int RawWrite(const void* bytes, int length) = 0;
    // Arms a wait for the device.
    virtual WaitHandles GetWaitHandles() { return {}; }
    virtual void EndWait() {}
    // As the select of Windows Sockets.
    virtual int Select(int count, fd_set* readSet, fd_set* writeSet, fd_set* exceptionSet,
                       timeval* timeout) = 0;

    const char* const TypeName;
    SerDeviceState& State;
    // Set before the reader is stopped, so that its current poll reads no more.
    std::atomic<bool> CancelFlag = false;

protected:
    using Block = std::array<std::uint8_t, kRxChunkSize>;

    CSerOpsBase(const char* typeName, SerDeviceState& state) : TypeName(typeName), State(state) {}

    // Queues what a read has put into `block`, and passes the read's result on.
    int Deliver(const Block& block, int readResult);
};

// One open device, shared by its CSerDevice, its port and its reader thread.
struct SerDeviceState {
    int Descriptor = kNoDescriptor;  // Written by the port.
    std::unique_ptr<CSerOpsBase> Port;
    RxQueue Queue;
    UniqueHandle ReaderThread;
    // Signalled when the reader must end.
    UniqueHandle StopEvent = MakeManualResetEvent();
};

}  // namespace velm
