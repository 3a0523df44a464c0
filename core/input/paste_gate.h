// The checks before a paste.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velm {

// True when the paste may go on. There is no dialog to ask with, so a risky text goes on too.
bool PasteNeedsConfirm(HWND window, bool singleLine);

// Whether the text could run a command, or holds a word from the settings' list.
bool IsRiskyPaste(std::string_view text, bool singleLine);

// Whether a line of the file occurs in the text.
bool MatchPasteWordList(const std::string& fileName, std::string_view text);

}  // namespace velm
