// Which of the PC's keys give something other than the character that they type.
#pragma once

#include <windows.h>

#include "core/input/key_codes.h"

namespace velm {

// The modifiers that are held, apart from the meta key.
enum class Modifiers { None, ShiftOnly, CtrlOnly, Other };

// Notes which key types a backslash on the present layout.
void FindBackslashKey();

KeyOutput TranslateVirtualKey(WORD virtualKey, HWND window, Modifiers modifiers);

}  // namespace velm
