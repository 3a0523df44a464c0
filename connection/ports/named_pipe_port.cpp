/*
 * Gives the pipe events to wait on by running a watcher thread in rounds. GetWaitHandles starts a
 * round, the watcher peeks at the pipe until it finds bytes, an error or a stop request, and
 * EndWait returns only when it is idle again. The watcher takes no bytes itself; Fill peeks once
 * more and then reads them.
 */
#include "connection/ports/named_pipe_port.h"

#include <algorithm>

namespace velm {
namespace {

constexpr DWORD kWatchIntervalMs = 10;

// False when the watcher is to quit.
bool WaitForStart(const PipeWatchState& watch) {
    // Quit comes first: when both are signalled, the lowest index is reported.
    const std::array events{watch.QuitEvent.get(), watch.StartEvent.get()};
    const DWORD outcome = WaitForMultipleObjects(events.size(), events.data(), FALSE, INFINITE);
    return outcome == WAIT_OBJECT_0 + 1;
}

}  // namespace

bool CNamedPipePt::Open(const void* parameters) {
    const auto* name = static_cast<const char*>(parameters);
    if (WaitNamedPipeA(name, NMPWAIT_WAIT_FOREVER) &&
        OpenDescriptor(name, FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_ATTRIBUTE_NORMAL) &&
        StartWatcher()) {
        return true;
    }
    Close();
    return false;
}

void CNamedPipePt::Close() {
    if (watch_ && watch_->WatcherThread) {
        CancelIoEx(Device(), nullptr);
        // The watcher may be in either of its waits: QuitEvent ends the one for a start, StopEvent
        // the one between peeks. It uses the device and watch_, so both must outlive it.
        SetEvent(watch_->QuitEvent.get());
        SetEvent(watch_->StopEvent.get());
        WaitForSingleObject(watch_->WatcherThread.get(), INFINITE);
    }
    CloseDescriptor();
    watch_.reset();
}

int CNamedPipePt::Fill(int maximum) {
    // Asking for no more than is there keeps ReadFile from waiting: with 40 bytes available and a
    // maximum of 511, it reads 40. A broken pipe makes the minimum kPortError, which is passed on.
    const int wanted = std::min({maximum, AvailableBytes(), kRxChunkSize});
    if (wanted <= 0) return wanted;
    Block block;
    DWORD count = 0;
    if (!ReadFile(Device(), block.data(), wanted, &count, nullptr)) return kPortError;
    return Deliver(block, static_cast<int>(count));
}

int CNamedPipePt::RawWrite(const void* bytes, int length) {
    DWORD count = 0;
    if (!WriteFile(Device(), bytes, length, &count, nullptr)) return kPortError;
    return static_cast<int>(count);
}

WaitHandles CNamedPipePt::GetWaitHandles() {
    ResetEvent(watch_->DataEvent.get());
    ResetEvent(watch_->ErrorEvent.get());
    // EndWait leaves it set when the watcher has already finished on data, and it would cut the
    // new round short.
    ResetEvent(watch_->StopEvent.get());
    // Here and not in the watcher, or EndWait could find it idle before it has begun.
    ResetEvent(watch_->IdleEvent.get());
    SetEvent(watch_->StartEvent.get());
    return {watch_->DataEvent.get(), watch_->ErrorEvent.get()};
}

void CNamedPipePt::EndWait() {
    SetEvent(watch_->StopEvent.get());
    WaitForSingleObject(watch_->IdleEvent.get(), INFINITE);
}

unsigned __stdcall CNamedPipePt::WatcherThreadProc(void* port) {
    auto& self = *static_cast<CNamedPipePt*>(port);
    while (WaitForStart(*self.watch_)) {
        self.WatchUntilStopped();
        SetEvent(self.watch_->IdleEvent.get());
    }
    return 0;
}

bool CNamedPipePt::StartWatcher() {
    watch_ = std::make_unique<PipeWatchState>();
    if (!watch_->DataEvent || !watch_->ErrorEvent || !watch_->StartEvent || !watch_->StopEvent ||
        !watch_->QuitEvent || !watch_->IdleEvent) {
        return false;
    }
    // No round runs yet, so an EndWait before the first start returns at once.
    SetEvent(watch_->IdleEvent.get());
    watch_->WatcherThread = StartThread(WatcherThreadProc, this);
    return watch_->WatcherThread != nullptr;
}

void CNamedPipePt::WatchUntilStopped() {
    do {
        if (const int available = AvailableBytes(); available != 0) {
            SetEvent(available > 0 ? watch_->DataEvent.get() : watch_->ErrorEvent.get());
            return;
        }
    } while (!IsSignalled(watch_->StopEvent.get(), kWatchIntervalMs));
}

// kPortError when the pipe is broken.
int CNamedPipePt::AvailableBytes() {
    DWORD count = 0;
    if (!PeekNamedPipe(Device(), nullptr, 0, nullptr, &count, nullptr)) return kPortError;
    return static_cast<int>(count);
}

}  // namespace velm
