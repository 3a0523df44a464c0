// The parser's only entry point.
#pragma once

#include <initializer_list>

#include "core/engine/parser_state.h"

namespace velm {

// Interprets one batch of waiting bytes. A batch ends when none waits or after about 30 ms, so
// that a device that never pauses cannot freeze the host.
StopCode ProcessReceivedBytes();

// An operation that takes milliseconds calls this, so that the batch looks at its clock at once.
void NoteSlowOperation();
// One that takes as long as a whole batch calls this instead, and is the last of its batch.
void NoteVerySlowOperation();

// Ends the batch, leaving `bytes` at the head of the receive queue for a graphics emulator.
void HandOverToGraphics(std::initializer_list<Byte> bytes = {});

}  // namespace velm
