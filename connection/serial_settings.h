// The parameters of a serial line, and their text form in a connection string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velm {

// The first byte of a connection string whose rest is the text of a SerialSettings.
inline constexpr char kSerialLetter = 'c';

// The stop-bit and parity codes are those of the Win32 device-control block.
enum class StopBitsCode : std::uint32_t { One, OneAndAHalf, Two };
enum class ParityCode : std::uint32_t { None, Odd, Even, Mark, Space };
enum class FlowControlCode : std::uint32_t { Hardware, Software, None };

// No value is checked here: what the device refuses makes the port fail to open.
struct SerialSettings {
    std::uint32_t PortNumber = 1;
    std::uint32_t BaudRate = 9600;
    std::uint32_t DataBits = 8;
    StopBitsCode StopBits = StopBitsCode::One;
    ParityCode Parity = ParityCode::None;
    FlowControlCode FlowControl = FlowControlCode::None;  // Carried along, never applied.

    // Reads numbers into the fields in order, as far as there are any; the rest keep their values.
    void FromText(std::string_view text);
    std::string ToText() const;

    bool operator==(const SerialSettings&) const = default;
};

}  // namespace velm
