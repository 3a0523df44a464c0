// The copy of the page that waits while the alternate screen is shown.
#pragma once

namespace velm {

// Does nothing while there is a copy already, or without memory for one.
void SaveScreen();
// Puts back as much of the copy as fits the page now, and frees it.
void RestoreScreen();
void FreeSavedScreen();

}  // namespace velm
