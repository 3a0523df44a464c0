#include "connection/serial_settings.h"

#include <algorithm>
#include <charconv>

namespace velm {
namespace {

// Moves the number at the front of `text`, if there is one, into `field`.
template <typename Field>
bool TakeNumber(std::string_view& text, Field& field) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return false;
    text.remove_prefix(end - text.data());
    field = static_cast<Field>(number);
    return true;
}

template <typename... Fields>
void TakeNumbers(std::string_view text, Fields&... fields) {
    (TakeNumber(text, fields) && ...);
}

template <typename... Fields>
std::string JoinNumbers(std::uint32_t first, Fields... rest) {
    return (std::to_string(first) + ... + (' ' + std::to_string(static_cast<std::uint32_t>(rest))));
}

}  // namespace

void SerialSettings::FromText(std::string_view text) {
    TakeNumbers(text, PortNumber, BaudRate, DataBits, StopBits, Parity, FlowControl);
}

std::string SerialSettings::ToText() const {
    return JoinNumbers(PortNumber, BaudRate, DataBits, StopBits, Parity, FlowControl);
}

}  // namespace velm
