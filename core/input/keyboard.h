// Key presses on their way to the device. A key that types a character is left to WM_CHAR.
#pragma once

#include <windows.h>

#include "core/input/key_codes.h"

namespace velm {

// Key data: the scan code in the low byte, and this bit, as in the high word of a key's lParam.
inline constexpr WORD kExtendedKey = KF_EXTENDED;
inline constexpr WORD kKeyDataMask = kExtendedKey | 0xFF;

enum class KeyResult {
    NotTranslated,  // Its character message, if it has one, stays in the queue.
    Handled,        // It was input for the device, even if the keyboard is locked.
    PassOn,         // For the default window procedure.
};

void InitKeyboardState();

KeyResult HandleKeyDown(HWND window, WORD virtualKey, WORD repeatCount, WORD keyData);

// The key was released, so its next press is no auto-repeat.
void ForgetKeyDown(WORD virtualKey);

// What HandleKeyDown does with a key to which a key file gives this code.
KeyResult HandleBoundKey(HWND window, WORD virtualKey, WORD repeatCount, KeyCode code);

}  // namespace velm
