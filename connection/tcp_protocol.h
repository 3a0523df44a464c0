// The connection over raw TCP. No connection string stands for it.
#pragma once

#include "connection/port_protocol.h"
#include "connection/remote_host_settings.h"

namespace velm {

// Opened with a RemoteHostSettings.
class CTCPProtocol final : public CPortProtocol {
public:
    CTCPProtocol() : CPortProtocol(PortType::Tcp) {}
};

}  // namespace velm
