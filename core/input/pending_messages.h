// The character messages that the message loop has already made from a key press.
#pragma once

#include <windows.h>

namespace velm {

// Keeps a key that was sent as a sequence from also arriving as WM_CHAR or WM_SYSCHAR.
inline void DiscardPendingMessage(HWND window, UINT kind) {
    MSG message{};
    // WM_QUIT comes through any filter, and is the host's.
    if (PeekMessageA(&message, window, kind, kind, PM_REMOVE) && message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
    }
}

}  // namespace velm
