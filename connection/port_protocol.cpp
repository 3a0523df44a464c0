/*
 * Forwards calls to the device, adding a one-millisecond limit to each one-byte read and a flag
 * that remembers a failed write.
 */
#include "connection/port_protocol.h"

namespace velm {
namespace {

constexpr DWORD kReadLimitMs = 1;

}  // namespace

int CPortProtocol::Open(const void* parameters) {
    return device_.Open(type_, parameters);
}

int CPortProtocol::Close() {
    return device_.Close();
}

int CPortProtocol::Read(std::uint8_t* byte) {
    return device_.Read(byte, 1, kReadLimitMs);
}

int CPortProtocol::Write(const void* bytes, int length) {
    const int result = device_.Write(bytes, length);
    // Only TakeWriteFailure clears it, so a later good write cannot hide an earlier failure.
    if (result != kPortOk) writeFailed_ = true;
    return result;
}

}  // namespace velm
