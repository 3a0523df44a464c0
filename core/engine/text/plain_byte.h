// What becomes of a byte that is not part of a multi-byte character.
#pragma once

#include "core/engine/parser/control_chars.h"
#include "core/engine/parser_state.h"
#include "core/engine/text/text_writer.h"

namespace velm {

// Controls, and the sequences that they begin, run while a single shift waits for its character.
inline void ReplayRawByte(Byte byte) {
    if (IsControl(byte)) {
        ExecuteControlChar(byte);
    } else if (byte != kDel) {
        PutTextChar(byte);
        Parser.SingleShiftPending = false;
    }
}

}  // namespace velm
