#include "connection/ports/ser_device.h"

#include "connection/ports/named_pipe_port.h"
#include "connection/ports/reader_thread.h"
#include "connection/ports/serial_port.h"
#include "connection/ports/tcp_port.h"

namespace velm {
namespace {

std::unique_ptr<CSerOpsBase> MakePort(PortType type, SerDeviceState& state) {
    switch (type) {
        case PortType::Serial: return std::make_unique<CSerPt>(state);
        case PortType::Tcp: return std::make_unique<CTcpPt>(state);
        case PortType::NamedPipe: return std::make_unique<CNamedPipePt>(state);
    }
    return nullptr;
}

// A port that has opened stays in the state, even if its reader does not start.
bool CreatePort(PortType type, SerDeviceState& state, const void* parameters) {
    std::unique_ptr<CSerOpsBase> port = MakePort(type, state);
    if (!port || !port->Open(parameters)) return false;
    state.Port = std::move(port);
    state.Port->OnOpened();
    return StartReader(state);
}

// The reader must have stopped. The queue goes without its lock being taken.
void DestroyDeviceState(std::unique_ptr<SerDeviceState> state) {
    if (state->Port) state->Port->Close();
}

}  // namespace

int CSerDevice::Open(PortType type, const void* parameters) {
    Close();
    state_ = std::make_unique<SerDeviceState>();
    if (CreatePort(type, *state_, parameters)) return kPortOk;
    Close();
    return kPortError;
}

int CSerDevice::Close() {
    if (state_) {
        StopReader(*state_);
        DestroyDeviceState(std::move(state_));
    }
    return kPortOk;
}

}  // namespace velm
