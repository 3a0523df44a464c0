// The port that is a TCP client.
#pragma once

#include "connection/ports/ser_ops_base.h"
#include "connection/ports/winsock_use.h"

namespace velm {

class CTcpPt final : public CSerOpsBase {
public:
    explicit CTcpPt(SerDeviceState& state) : CSerOpsBase("tcp", state) {}

    // `parameters` points to a RemoteHostSettings, of which the host and port count. An empty
    // host is this machine.
    bool Open(const void* parameters) override;
    void Close() override;
    void OnOpened() override;
    int Fill(int maximum) override;
    int RawWrite(const void* bytes, int length) override;
    int Select(int count, fd_set* readSet, fd_set* writeSet, fd_set* exceptionSet,
               timeval* timeout) override;

private:
    SOCKET Socket() const { return static_cast<SOCKET>(State.Descriptor); }

    WinsockUse winsock_;
};

}  // namespace velm
