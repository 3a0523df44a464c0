// Sends the clipboard's text to the device as if it were typed. PasteInProgress is declared in the
// engine's seam.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/engine/seam/input.h"
#include "core/engine/sending/paste_text.h"

namespace velm {

// These prepare a paste of the clipboard, which stays open until the paste ends, or of a given
// text. They do nothing while a paste runs.
void BeginPaste(HWND window, PasteOptions options);
void BeginPaste(std::string_view text, PasteOptions options);

// Sends as much as it may. When it has to wait it sets IDT_PASTE_DELAY, whose handler kills the
// timer and calls it again.
void PastePump();

// Gives up what is left of a paste. Safe at any time.
void EndPaste();

}  // namespace velm
