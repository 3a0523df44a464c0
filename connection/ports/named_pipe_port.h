// The port that is the client of a named pipe. A pipe cannot be waited on for data, so a watcher
// thread polls it during each wait.
#pragma once

#include <memory>

#include "connection/ports/file_port.h"

namespace velm {

struct PipeWatchState {
    UniqueHandle DataEvent = MakeAutoResetEvent();
    UniqueHandle ErrorEvent = MakeAutoResetEvent();
    UniqueHandle StartEvent = MakeAutoResetEvent();
    UniqueHandle StopEvent = MakeAutoResetEvent();
    UniqueHandle QuitEvent = MakeAutoResetEvent();
    UniqueHandle IdleEvent = MakeManualResetEvent();
    UniqueHandle WatcherThread;
};

class CNamedPipePt final : public CFilePort {
public:
    explicit CNamedPipePt(SerDeviceState& state) : CFilePort("NamedPipe", state) {}

    // `parameters` is the name of the pipe.
    bool Open(const void* parameters) override;
    void Close() override;
    int Fill(int maximum) override;
    int RawWrite(const void* bytes, int length) override;
    WaitHandles GetWaitHandles() override;
    void EndWait() override;

private:
    static unsigned __stdcall WatcherThreadProc(void* port);
    bool StartWatcher();
    void WatchUntilStopped();
    int AvailableBytes();

    std::unique_ptr<PipeWatchState> watch_;
};

}  // namespace velm
