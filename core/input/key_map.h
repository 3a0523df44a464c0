// The bindings of a key file. The file's name is worked out, but nothing reads it: maps stay empty.
#pragma once

#include <array>
#include <memory>

#include "core/engine/terminal_settings.h"
#include "core/input/key_codes.h"

namespace velm {

struct KeyMap {
    static constexpr int kCodeCount = KeyCode::LastString - KeyCode::None + 1;
    static constexpr int kStringCount = KeyCode::LastString - KeyCode::FirstString + 1;
    static constexpr int kPoolSize = 1024;

    std::array<std::uint16_t, kCodeCount> KeyData{};
    // For the codes from KeyCode::FirstString on. In a text, $ and two hex digits stand for a byte.
    std::array<int, kStringCount> StringOffsets{};
    std::array<int, kStringCount> StringLengths{};
    std::array<char, kPoolSize> StringPool{};
    std::array<SendType, kStringCount> StringTypes{};
};

// What several terminals could have in common.
struct SharedConfiguration {
    TerminalSettings Settings;
    KeyMap Keys;
};

// The map of a key file other than the default one.
inline std::unique_ptr<KeyMap> PrivateKeyMap;
// Null, since this terminal is the only one.
inline SharedConfiguration* SharedBlock = nullptr;

// Makes KeyFileName a full path and provides a map for it.
void SetKeyConfigFile();

// The code that the key file binds to this key data: none, since no file is read.
KeyCode FindKeyCode(std::uint16_t keyData);

// Either may be null. Settings are taken only when they come from the block's own setup file.
void CopyToSharedBlock(const TerminalSettings* settings, const KeyMap* keys);

}  // namespace velm
