// The connection over a serial line.
#pragma once

#include "connection/port_protocol.h"
#include "connection/serial_settings.h"

namespace velm {

// Opened with a SerialSettings.
class CSerialProtocol final : public CPortProtocol {
public:
    CSerialProtocol() : CPortProtocol(PortType::Serial) {}
};

}  // namespace velm
