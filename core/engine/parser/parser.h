// The parser's state machine: one handler for each parse mode. The handlers of text and control
// sequences see nearly every byte, so they are inline.
#pragma once

#include "core/engine/parser/control_chars.h"
#include "core/engine/parser/control_strings.h"
#include "core/engine/parser/csi_dispatch.h"
#include "core/engine/parser/osc_collector.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/text/text_decoding.h"

namespace velm {

void CollectEscSequence(Byte byte);

// A byte of text in the middle of a sequence abandons it.
void AbandonSequenceFor(Byte text);

// The byte after a DLE or CAN that announces a file transfer ends the batch.
void FinishTransferStart();

// Bytes that come once a sequence or less, apart, so that the collector stays small enough to be
// inlined into the receive loop.
void FinishCsiSequence(Byte final);
void CollectColonOrPrefix(Byte byte);

inline void CollectCsiSequence(Byte byte) {
    if (CollectParameterByte(byte)) {
        // Taken.
    } else if (IsCsiFinal(byte)) {
        FinishCsiSequence(byte);
    } else if (IsControl(byte)) {
        ExecuteControlChar(byte);
    } else if (ByteRange{':', '?'}.Contains(byte)) {  // Less the ';' taken above
        CollectColonOrPrefix(byte);
    } else if (byte > kNoBreakSpace) {
        AbandonSequenceFor(byte);
    }
    Parser.CsiFirstByte = false;
}

[[gnu::always_inline]] inline void ParseByte(Byte byte) {
    if (Parser.ParseMode == ParseMode::Text) [[likely]] {
        return HandleTextByte(byte);
    }
    if (Parser.ParseMode == ParseMode::ControlSequence) return CollectCsiSequence(byte);
    switch (Parser.ParseMode) {
        case ParseMode::Escape: return CollectEscSequence(byte);
        case ParseMode::DeviceControlString: return CollectDcsString(byte);
        case ParseMode::UserKeyDefinitions: return CollectUserKeyDefinitions(byte);
        case ParseMode::IgnoredString: return SkipControlString(byte);
        case ParseMode::OperatingSystemCommand: return CollectOscString(byte);
        default: return FinishTransferStart();  // After DLE or CAN.
    }
}

}  // namespace velm
