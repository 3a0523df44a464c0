// The connection over an SSH2 session of the host's companion library.
#pragma once

#include <windows.h>

#include "connection/comm_protocol.h"
#include "connection/remote_dev_api.h"
#include "connection/remote_host_settings.h"
#include "win32/owners.h"

namespace velm {

// The library is loaded from construction until Close; after that, every Open fails.
class CSSHProtocol final : public CCommProtocol {
public:
    CSSHProtocol();
    ~CSSHProtocol() override;

    // `parameters` points to a RemoteHostSettings. Gives the result of the session's Connect, or
    // -1 when there is no library or no session, or a text is too long for the login block.
    int Open(const void* parameters) override;
    int Close() override;
    int Read(std::uint8_t* byte) override;
    // Gives the length, whatever became of the bytes; 0 when not connected.
    int Write(const void* bytes, int length) override;
    int SetTermSize(const TermSize* size) override;

private:
    int LogIn(const RemoteHostSettings& settings);
    void EndSession();
    void ReleaseLibrary();

    bool connected_ = false;
    UniqueLibrary library_;
    RemoteDevApi api_;
    RemoteDevSession* session_ = nullptr;
    // Kept as long as the session, which may hold on to its address, and then wiped.
    SshLoginBlock login_;
};

}  // namespace velm
