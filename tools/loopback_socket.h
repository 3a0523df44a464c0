// A blocking TCP connection within this machine, for the Windows-side tools and tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "connection/ports/winsock_use.h"

namespace velm {

class LoopbackSocket {
public:
    LoopbackSocket() = default;
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { Close(); }

    static sockaddr_in Address(std::uint16_t port);

    // Both close the connection held before.
    bool Connect(std::uint16_t port);
    bool Accept(SOCKET listener);
    void Close();

    bool Send(std::string_view bytes);
    // What has arrived, up to `maximum` bytes; empty if nothing did in time; no value once the
    // connection is gone.
    std::optional<std::string> Receive(std::size_t maximum, std::chrono::milliseconds timeout);

private:
    bool Adopt(SOCKET socket);

    WinsockUse winsock_;
    SOCKET socket_ = INVALID_SOCKET;
};

}  // namespace velm
