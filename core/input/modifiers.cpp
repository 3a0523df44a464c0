/*
 * Asks Windows for the physical state of the modifier keys at the moment of the call, not as of
 * the message being handled.
 */
#include "core/input/modifiers.h"

#include <windows.h>

namespace velm {
namespace {

bool IsKeyDown(int virtualKey) {
    // The high bit means that the key is down, which makes the result negative.
    return GetAsyncKeyState(virtualKey) < 0;
}

}  // namespace

bool IsAltDown() {
    return IsKeyDown(VK_MENU);
}

bool IsCtrlDown() {
    return IsKeyDown(VK_CONTROL);
}

bool IsShiftDown() {
    return IsKeyDown(VK_SHIFT);
}

bool IsMetaKeyDown(MetaKey kind) {
    switch (kind) {
        case MetaKey::Alt: return IsKeyDown(VK_MENU);
        case MetaKey::LeftAlt: return IsKeyDown(VK_LMENU);
        case MetaKey::RightAlt: return IsKeyDown(VK_RMENU);
        default: return false;
    }
}

}  // namespace velm
