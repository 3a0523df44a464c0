/*
 * Waits for a device by translating a select into a wait on kernel handles, and ties a Windows
 * file handle to a C run-time descriptor. Select has ArmWaits ask the port for its handles,
 * WaitForEntries blocks on them together with the stop event and edits the sets, and EndWait
 * closes the round. Derived ports reach the file through Device once OpenDescriptor has succeeded.
 */
#include "connection/ports/file_port.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <vector>

namespace velm {
namespace {

constexpr DWORD kMsPerSecond = 1000;
constexpr DWORD kMicrosecondsPerMs = 1000;

// A descriptor's membership of a set, and the handle that tells whether it is ready.
struct WaitEntry {
    SOCKET Descriptor;
    fd_set* Set;
    HANDLE Handle;
};

std::vector<WaitEntry> ArmWaits(CSerOpsBase& port, int count, fd_set* readSet,
                                fd_set* exceptionSet) {
    std::vector<WaitEntry> entries;
    for (int number = 0; number < count; ++number) {
        const auto descriptor = static_cast<SOCKET>(number);
        const bool forReading = readSet && FD_ISSET(descriptor, readSet);
        const bool forException = exceptionSet && FD_ISSET(descriptor, exceptionSet);
        if (!forReading && !forException) continue;
        const WaitHandles handles = port.GetWaitHandles();
        if (forReading) entries.push_back({descriptor, readSet, handles.Readable});
        if (forException) entries.push_back({descriptor, exceptionSet, handles.Exception});
    }
    return entries;
}

// The result counts set memberships: a descriptor that is ready for both reading and exception
// gives 2.
int WaitForEntries(const std::vector<WaitEntry>& entries, HANDLE stopEvent, DWORD timeoutMs) {
    std::vector<HANDLE> handles(entries.size());
    std::ranges::transform(entries, handles.begin(), &WaitEntry::Handle);
    // Last in the list, because the wait reports the lowest signalled index: data that is ready
    // wins over a stop.
    handles.push_back(stopEvent);
    const DWORD outcome = WaitForMultipleObjects(handles.size(), handles.data(), FALSE, timeoutMs);
    if (outcome == WAIT_FAILED) return kPortError;
    if (outcome == WAIT_TIMEOUT) return 0;

    int ready = 0;
    for (const WaitEntry& entry : entries) {
        // The wait has already reset an automatic event that ended it.
        if (entry.Handle == handles[outcome - WAIT_OBJECT_0] || IsSignalled(entry.Handle)) {
            ++ready;
        } else {
            FD_CLR(entry.Descriptor, entry.Set);
        }
    }
    return ready;
}

}  // namespace

DWORD ToMilliseconds(const timeval* timeout) {
    if (!timeout) return INFINITE;
    // 1 s and 500000 microseconds give 1500; a remainder below a millisecond is dropped, so 900
    // microseconds give 0.
    return timeout->tv_sec * kMsPerSecond + timeout->tv_usec / kMicrosecondsPerMs;
}

int CFilePort::Select(int count, fd_set* readSet, fd_set* /*writeSet*/, fd_set* exceptionSet,
                      timeval* timeout) {
    const std::vector<WaitEntry> entries = ArmWaits(*this, count, readSet, exceptionSet);
    if (entries.empty()) {
        if (timeout) Sleep(ToMilliseconds(timeout));
        return 0;
    }
    const int ready = WaitForEntries(entries, State.StopEvent.get(), ToMilliseconds(timeout));
    // Also after a time-out or a failure, since arming may have started work in the port that must
    // end before the next round.
    EndWait();
    return ready;
}

bool CFilePort::OpenDescriptor(const char* name, DWORD shareMode, DWORD flags) {
    HANDLE file = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, shareMode, nullptr, OPEN_EXISTING,
                              flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    State.Descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR);
    if (State.Descriptor == kNoDescriptor) {
        // Only a failed conversion leaves the handle to be closed here; after a good one, closing
        // the descriptor closes it too.
        CloseHandle(file);
        return false;
    }
    device_ = file;
    return true;
}

void CFilePort::CloseDescriptor() {
    if (State.Descriptor != kNoDescriptor) _close(State.Descriptor);
    State.Descriptor = kNoDescriptor;
    device_ = nullptr;
}

}  // namespace velm
