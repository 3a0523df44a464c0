// UTF-8, optionally composing a base character with the combining mark after it. Malformed input
// is taken byte by byte.
#pragma once

#include <array>

#include "core/engine/text/plain_byte.h"

namespace velm {

// Only the decoder writes it; the end of a session clears it.
struct Utf8State {
    std::array<Byte, 3> Utf8Pending{};  // An unfinished sequence.
    int Utf8Count = 0;
    bool ComposeHeld = false;  // A possible base waits for the next character.
    char16_t ComposeBase = 0;
    int ComposeIndex = 0;
};

inline Utf8State Decoder;

void DecodeUtf8Sequence(Byte byte);

inline void DecodeUtf8Byte(Byte byte) {
    if (!HasHighBit(byte) && Decoder.Utf8Count == 0 && !Decoder.ComposeHeld) {
        return ReplayRawByte(byte);
    }
    DecodeUtf8Sequence(byte);
}

}  // namespace velm
