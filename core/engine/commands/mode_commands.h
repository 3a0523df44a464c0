// The control functions that set and reset modes. They read their parameters from the sequence at
// hand; a mode that the settings do not allow is ignored.
#pragma once

namespace velm {

// These two act on the first parameter only.
void SetAnsiModes();
void ResetAnsiModes();

void SetDecModes();
void ResetDecModes();

// DECSCUSR
void SetCursorStyle();
// DECSCL
void SetConformanceLevel();

}  // namespace velm
