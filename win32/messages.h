// Taking messages from a queue that belongs to the host.
#pragma once

#include <windows.h>

#include <optional>

namespace velm {

// Removes the next waiting message of this kind. WM_QUIT passes every filter, and is put back.
inline std::optional<MSG> TakeMessage(HWND window, UINT kind) {
    MSG message{};
    if (!PeekMessageA(&message, window, kind, kind, PM_REMOVE)) return std::nullopt;
    if (message.message != WM_QUIT) return message;
    PostQuitMessage(static_cast<int>(message.wParam));
    return std::nullopt;
}

}  // namespace velm
