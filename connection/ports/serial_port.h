// The port that drives a COM device, with overlapped I/O so that a write need not wait for a read.
#pragma once

#include <memory>

#include "connection/ports/file_port.h"
#include "connection/serial_settings.h"

namespace velm {

enum class SerialWaitMethod { CommEvent, Polling };

// CommEvent, except under Wine. Wine serves a pending comm-event wait with a polling thread whose
// end corrupts the loader's list of threads, and the next library loaded then hangs or crashes the
// host. Only tests write it, and only while no port is open.
extern SerialWaitMethod ChosenSerialWaitMethod;

// While a wait is pending, the system may write to Overlapped and EventMask at any time.
struct SerialWaitState {
    bool Pending = false;
    UniqueHandle ReadableEvent = MakeManualResetEvent();
    OVERLAPPED Overlapped{};
    DWORD EventMask = 0;
    UniqueHandle ExceptionEvent = MakeManualResetEvent();  // Never signalled.
};

class CSerPt final : public CFilePort {
public:
    explicit CSerPt(SerDeviceState& state) : CFilePort("hardwire", state) {}

    // `parameters` points to a SerialSettings.
    bool Open(const void* parameters) override;
    void Close() override;
    void OnOpened() override;
    int Fill(int maximum) override;
    int RawWrite(const void* bytes, int length) override;
    WaitHandles GetWaitHandles() override;
    int Select(int count, fd_set* readSet, fd_set* writeSet, fd_set* exceptionSet,
               timeval* timeout) override;

private:
    bool PrepareDriver();
    bool ApplyLineSettings(const SerialSettings& settings);
    bool MakeWaitState();
    bool DriverIsIdle();
    bool StartWait();
    void PollWhileIdle(DWORD timeoutMs);
    bool CancelCommWait();

    std::unique_ptr<SerialWaitState> wait_;
};

}  // namespace velm
