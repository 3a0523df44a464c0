// The bytes that each of the terminal's keys sends.
#pragma once

#include <windows.h>

#include "core/input/key_codes.h"
#include "core/input/key_map.h"

namespace velm {

struct KeyModes {
    bool AppKeypad = false;
    bool AppCursor = false;
    bool EightBit = false;
};

// What the device has asked for, as far as the settings allow it.
KeyModes CurrentKeyModes();

// Without `keys` the shared block's map is used. A command key is posted to the window instead.
KeyOutput KeyCodeToSequence(HWND window, const KeyMap* keys, KeyCode code, KeyModes modes);

}  // namespace velm
