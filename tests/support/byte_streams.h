// Making test data, and reading it from a connection without hanging when it does not come.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "connection/comm_protocol.h"
#include "tools/loopback_socket.h"

namespace velm {

// How long to wait for what must happen. Only a failing test waits it out.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(30);

// The same on every call.
std::string RandomBytes(std::size_t count);

// `count` bytes, or fewer when the link is lost or stays silent for too long.
std::string ReadBytes(CCommProtocol& protocol, std::size_t count);
std::string ReadBytes(LoopbackSocket& socket, std::size_t count,
                      std::chrono::milliseconds patience = kPatience);

// Reads up to the end of `text`; false if it does not come.
bool ReadUntil(CCommProtocol& protocol, std::string_view text);

inline int WriteText(CCommProtocol& protocol, std::string_view text) {
    return protocol.Write(text.data(), static_cast<int>(text.size()));
}

}  // namespace velm
