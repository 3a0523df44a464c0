// Turns text in the ANSI code page, byte by byte, into the code that the device uses. Typed text
// and its echo both come through here.
#pragma once

#include <string>

#include "core/engine/ascii.h"
#include "core/engine/connection_state.h"

namespace velm {

// What one byte of text becomes. A dozen bytes at most, so the strings never allocate.
struct EncodedUnit {
    std::string Shifts;     // The change of character set that must come first.
    std::string Character;  // Empty for a lead byte.
    CodeState NextState;    // To be stored once the unit has been delivered.
};

bool IsMultibyteLanguage(Language language);

EncodedUnit EncodeTextByte(const TextEncoding& encoding, Byte byte);

}  // namespace velm
