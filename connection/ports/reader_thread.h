// The thread that waits on an open port and moves what arrives into the receive queue.
#pragma once

#include "connection/ports/ser_ops_base.h"

namespace velm {

// The state must have its open port.
bool StartReader(SerDeviceState& state);

// Terminates a reader that has not ended after two seconds. Does nothing when none runs.
void StopReader(SerDeviceState& state);

}  // namespace velm
