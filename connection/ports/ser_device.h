// The port library as its users see it: a device that is opened by type, read with a time-out and
// written.
#pragma once

#include <cstdint>
#include <memory>

#include "connection/ports/ser_ops_base.h"

namespace velm {

enum class PortType {
    Serial,     // Opened with a SerialSettings,
    Tcp,        // with a RemoteHostSettings,
    NamedPipe,  // with the name of the pipe.
};

class CSerDevice {
public:
    CSerDevice() = default;
    CSerDevice(const CSerDevice&) = delete;
    CSerDevice& operator=(const CSerDevice&) = delete;
    ~CSerDevice() { Close(); }

    // Closes an open device first. kPortOk or kPortError.
    int Open(PortType type, const void* parameters);
    // Always kPortOk.
    int Close();

    // As ReadQueued; kPortError when closed. A device that has gone is merely silent.
    int Read(std::uint8_t* buffer, int length, DWORD timeoutMs) {
        return state_ ? ReadQueued(state_->Queue, buffer, length, timeoutMs) : kPortError;
    }
    // kPortOk or kPortWriteFailed; kPortError when closed.
    int Write(const void* bytes, int length) {
        return state_ ? state_->Port->WriteAll(bytes, length) : kPortError;
    }

private:
    std::unique_ptr<SerDeviceState> state_;
};

}  // namespace velm
