// The terminal's own keys, which stand between the PC's keys and the bytes for the device.
#pragma once

#include <cstdint>
#include <string>

namespace velm {

// Each group runs from its first name to its last.
enum class KeyCode : std::uint16_t {
    None,
    Up,
    Down,
    Right,
    Left,
    Keypad0,  // The ten digits, then minus, comma, period, slash, asterisk and plus.
    KeypadEnter = 21,
    Pf1,
    Pf4 = 25,
    Home,
    Insert,
    Delete,
    End,
    PageUp,
    PageDown,
    F6,
    F13 = 39,
    F20 = 46,
    F1,
    F5 = 51,
    FirstUserKey,
    LastUserKey = 66,
    FirstCommand,
    LastCommand = 88,
    FirstString,
    LastString = 187,
};

constexpr KeyCode operator+(KeyCode code, int steps) {
    return static_cast<KeyCode>(static_cast<int>(code) + steps);
}
constexpr int operator-(KeyCode code, KeyCode first) {
    return static_cast<int>(code) - static_cast<int>(first);
}
constexpr bool InGroup(KeyCode code, KeyCode first, KeyCode last) {
    return code >= first && code <= last;
}

enum class SendType : std::uint8_t {
    Binary,  // Sent, then echoed as it is.
    Text,    // Echoed like typed text, then sent.
    Ignored,
    Command,  // A command id in decimal, for the window.
};

constexpr bool IsForDevice(SendType type) {
    return type == SendType::Binary || type == SendType::Text;
}

// What a key gives; no bytes when it gives nothing.
struct KeyOutput {
    std::string Bytes;
    SendType Type = SendType::Binary;
};

}  // namespace velm
