// The port that drives a COM device, with overlapped I/O so that a write need not wait for a read.
#pragma once

#include <memory>

#include "connection/ports/file_port.h"
#include "connection/serial_settings.h"

namespace velm {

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

private:
    bool PrepareDriver();
    bool ApplyLineSettings(const SerialSettings& settings);
    bool MakeWaitState();
    bool StartCommWait();
    bool CancelCommWait();

    std::unique_ptr<SerialWaitState> wait_;
};

}  // namespace velm
