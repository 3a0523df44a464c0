#include "tests/support/serial_far_end.h"

#include <cstdlib>
#include <stdexcept>

namespace velm {
namespace {

// Requests to tests/support/serial_rig.
constexpr std::string_view kPlug = "P";
constexpr std::string_view kUnplug = "U";

}  // namespace

SerialFarEnd::SerialFarEnd(std::uint32_t portNumber) : portNumber_(portNumber) {
    plugged_ = Request(kPlug);
    if (!plugged_) throw std::runtime_error("No serial rig on COM" + std::to_string(portNumber));
}

void SerialFarEnd::Vanish() {
    if (plugged_) Request(kUnplug);
    plugged_ = false;
}

bool SerialFarEnd::Request(std::string_view request) {
    const char* tcpPort = std::getenv(("VELM_RIG_COM" + std::to_string(portNumber_)).c_str());
    return tcpPort && socket_.Connect(std::atoi(tcpPort)) && Send(request) &&
           Receive(request.size()) == request;
}

}  // namespace velm
