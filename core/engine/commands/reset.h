// The resets, and the engine's share of starting and ending a session.
#pragma once

namespace velm {

// Modes, renditions and character sets; the cells stay as they are.
void ResetEmulator();
// DECSTR
void SoftResetEmulator();
// RIS
void ResetToInitialState();

// Opens the connection record with empty queues, and forgets what the last device left half said.
void BeginEngineSession();
void EndEngineSession();

}  // namespace velm
