// The device on a COM port of the test session, played by the test. Needs scripts/under_wine.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "connection/serial_settings.h"
#include "tests/support/byte_streams.h"
#include "tools/loopback_socket.h"

namespace velm {

// The ports that scripts/wine.sh maps. A rig port opens only while it has a SerialFarEnd.
inline constexpr std::uint32_t kDemoDeviceComPort = 1;
inline constexpr std::uint32_t kLowRigPort = 2;
inline constexpr std::uint32_t kHighRigPort = 10;

class SerialFarEnd {
public:
    // Puts a fresh device on the port. Throws when the rig is not running.
    explicit SerialFarEnd(std::uint32_t portNumber = kLowRigPort);
    ~SerialFarEnd() { Vanish(); }

    SerialSettings Settings() const { return {.PortNumber = portNumber_, .BaudRate = 115200}; }

    // Blocks while the line is full. May run on another thread than Receive.
    bool Send(std::string_view bytes) { return socket_.Send(bytes); }
    // `count` bytes, or fewer when the line stays silent for `patience`.
    std::string Receive(std::size_t count, std::chrono::milliseconds patience = kPatience) {
        return ReadBytes(socket_, count, patience);
    }
    // Like pulling a USB adapter: bytes still on their way are lost.
    void Vanish();

private:
    bool Request(std::string_view request);

    std::uint32_t portNumber_;
    LoopbackSocket socket_;
    bool plugged_ = false;
};

}  // namespace velm
