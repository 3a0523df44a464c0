// A protocol that is a plain stream of bytes through a device of the port library.
#pragma once

#include <atomic>

#include "connection/comm_protocol.h"
#include "connection/ports/ser_device.h"

namespace velm {

// The results are those of CSerDevice.
class CPortProtocol : public CCommProtocol {
public:
    int Open(const void* parameters) override;
    int Close() override;
    int Read(std::uint8_t* byte) override;
    int Write(const void* bytes, int length) override;
    // A plain stream has no way to carry a size.
    int SetTermSize(const TermSize* /*size*/) override { return 0; }
    bool TakeWriteFailure() override { return writeFailed_.exchange(false); }

protected:
    explicit CPortProtocol(PortType type) : type_(type) {}

private:
    const PortType type_;
    CSerDevice device_;
    std::atomic<bool> writeFailed_ = false;
};

}  // namespace velm
