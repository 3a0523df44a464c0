// The control functions that move the cursor or set the margins. They read their parameters from
// the sequence at hand, and clamp the result.
#pragma once

namespace velm {

void MoveToLineStart();

void RunCursorUp();
void RunCursorDown();
void RunCursorForward();
void RunCursorBackward();
void RunCursorColumnAbsolute();
void RunLinePositionAbsolute();
void RunCursorPosition();

// At the edge of the page these shift the page in place of the cursor.
void RunBackIndex();
void RunForwardIndex();

void RunSetScrollRegion();
void SetOriginMode(bool relative);

}  // namespace velm
