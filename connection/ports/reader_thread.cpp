#include "connection/ports/reader_thread.h"

#include <new>

#include "connection/protocol_functions.h"

namespace velm {
namespace {

constexpr int kPollSeconds = 1;
constexpr int kMaxFill = kRxChunkSize - 1;
constexpr DWORD kFailurePauseMs = 50;
constexpr DWORD kStopLimitMs = 2000;

// kPortOk, kReadTimedOut or kPortError. Negative seconds mean no limit.
int WaitReadable(CSerOpsBase& port, int seconds) {
    const int descriptor = port.State.Descriptor;
    fd_set readSet{1, {static_cast<SOCKET>(descriptor)}};
    fd_set exceptionSet = readSet;
    timeval timeout{.tv_sec = seconds, .tv_usec = 0};
    const int ready = port.Select(descriptor + 1, &readSet, nullptr, &exceptionSet,
                                  seconds < 0 ? nullptr : &timeout);
    if (ready == 0) return kReadTimedOut;
    return ready > 0 ? kPortOk : kPortError;
}

// kPortOk when bytes were queued.
int PollOnce(CSerOpsBase& port) try {
    port.CancelFlag = false;
    const int outcome = WaitReadable(port, kPollSeconds);
    if (port.CancelFlag) return kPortError;
    if (outcome != kPortOk) return outcome;
    return port.Fill(kMaxFill) > 0 ? kPortOk : kReadTimedOut;
} catch (const std::bad_alloc&) {
    return kPortError;
}

// A device that has gone fails every poll at once, and polling on would take a whole core. One
// such poll earns no pause: a sound line has them too, and would overrun its driver meanwhile.
unsigned __stdcall ReaderThreadProc(void* argument) {
    const auto& state = *static_cast<SerDeviceState*>(argument);
    bool failedBefore = false;
    DWORD pauseMs = 0;
    while (!IsSignalled(state.StopEvent.get(), pauseMs)) {
        const DWORD start = GetTickCount();
        const bool failedAtOnce =
            PollOnce(*state.Port) != kPortOk && GetTickCount() - start < kFailurePauseMs;
        pauseMs = failedAtOnce && failedBefore ? kFailurePauseMs : 0;
        failedBefore = failedAtOnce;
    }
    return 0;
}

}  // namespace

bool StartReader(SerDeviceState& state) {
    if (!state.StopEvent || !state.Queue.DataSemaphore) return false;
    state.ReaderThread = StartThread(ReaderThreadProc, &state);
    return state.ReaderThread != nullptr;
}

void StopReader(SerDeviceState& state) {
    const UniqueHandle thread = std::move(state.ReaderThread);
    if (!thread) return;
    state.Port->CancelFlag = true;
    SetEvent(state.StopEvent.get());
    if (IsSignalled(thread.get(), kStopLimitMs)) return;
    TerminateThread(thread.get(), 0);
    // Termination is only begun by the call, and the state is about to be freed.
    WaitForSingleObject(thread.get(), kStopLimitMs);
}

}  // namespace velm
