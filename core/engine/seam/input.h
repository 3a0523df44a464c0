// The keyboard and the clipboard, as the engine uses them. core/input defines these in the
// library, and tools/windowless where there is no window.
#pragma once

#include <cstddef>

namespace velm {

bool IsAltDown();
bool IsCtrlDown();
bool IsShiftDown();

bool PasteInProgress();

// A block for the clipboard's next text, or null. FinishCopy hands it over, NUL-terminated.
char* BeginCopy(std::size_t size);
void FinishCopy();

}  // namespace velm
