#include "tests/support/byte_streams.h"

#include <algorithm>
#include <random>

namespace velm {
namespace {

bool AppendByte(CCommProtocol& protocol, std::string& bytes) {
    std::uint8_t byte = 0;
    int result = protocol.Read(&byte);
    if (result != 1) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (result != 1) {
            if (result == kReadLinkLost || std::chrono::steady_clock::now() > deadline)
                return false;
            result = protocol.Read(&byte);
        }
    }
    bytes += static_cast<char>(byte);
    return true;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

std::string ReadBytes(CCommProtocol& protocol, std::size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        if (!AppendByte(protocol, bytes)) break;
    }
    return bytes;
}

std::string ReadBytes(LoopbackSocket& socket, std::size_t count,
                      std::chrono::milliseconds patience) {
    std::string bytes;
    while (bytes.size() < count) {
        const std::string block = socket.Receive(count - bytes.size(), patience).value_or("");
        if (block.empty()) break;
        bytes += block;
    }
    return bytes;
}

bool ReadUntil(CCommProtocol& protocol, std::string_view text) {
    std::string bytes;
    while (!bytes.ends_with(text)) {
        if (!AppendByte(protocol, bytes)) return false;
    }
    return true;
}

}  // namespace velm
