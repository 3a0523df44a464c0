// The port that is a TCP client. Its socket does not block, so a write that finds the socket full
// waits for room, for the link to go or for the port to close.
#pragma once

#include <mutex>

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
    // False when the link has gone or the port closes meanwhile.
    bool AwaitRoom();

    WinsockUse winsock_;
    // Signalled when the socket has room again or the link has gone.
    UniqueHandle roomOrLoss_ = MakeManualResetEvent();
    // Signalled by Close, which a write that waits must not outlast.
    UniqueHandle closing_ = MakeManualResetEvent();
    // Held by a write, so that Close does not close the socket under it.
    std::mutex writing_;
};

}  // namespace velm
