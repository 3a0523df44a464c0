// What becomes of a byte that is not part of a multi-byte character.
#pragma once

#include "core/engine/control_chars.h"
#include "core/engine/parser_state.h"
#include "core/engine/text_writer.h"

namespace velm {

inline void ReplayRawByte(Byte byte) {
    if (Parser.SingleShiftPending) [[unlikely]] {
        PutTextChar(byte);
        Parser.SingleShiftPending = false;
    } else if (IsControl(byte)) {
        ExecuteControlChar(byte);
    } else if (byte != kDel) {
        PutTextChar(byte);
    }
}

}  // namespace velm
