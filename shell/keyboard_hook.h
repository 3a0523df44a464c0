// Takes Ctrl+letter for the device before the host's accelerators can see it.
#pragma once

namespace velm {

// For the calling thread, while the view has the focus. There is never more than one.
void InstallKeyboardHook();
void RemoveKeyboardHook();

}  // namespace velm
