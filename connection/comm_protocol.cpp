#include "connection/comm_protocol.h"

namespace velm {

std::unique_ptr<CCommProtocol> CurrentProtocol;

// The receive loop calls it for every byte. On a line of its own in the cache, so that its cost
// does not depend on where the code before it happens to end.
[[gnu::aligned(64)]] int ProtocolRead(std::uint8_t* byte) {
    return CurrentProtocol ? CurrentProtocol->Read(byte) : 0;
}

int ProtocolWrite(const void* bytes, int length) {
    return CurrentProtocol ? CurrentProtocol->Write(bytes, length) : 0;
}

int ProtocolSetTermSize(const TermSize* size) {
    return CurrentProtocol ? CurrentProtocol->SetTermSize(size) : 0;
}

}  // namespace velm
