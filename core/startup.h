// Bringing the core up for a new terminal window, and taking it down again.
#pragma once

#include <windows.h>

namespace velm {

// For the view's WM_CREATE. False when there is no memory for the screen buffer.
[[nodiscard]] bool InitTerminalDefaults(HWND terminal);
// The same, with the settings as they stand.
[[nodiscard]] bool StartTerminal(HWND terminal);

// For the view's WM_DESTROY, also after a start that failed. Gives back all that the core holds
// and forgets both window handles.
void ShutDownTerminal();

}  // namespace velm
