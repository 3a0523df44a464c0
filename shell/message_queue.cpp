#include "shell/message_queue.h"

#include <optional>

namespace velm {
namespace {

constexpr UINT kAnyKind = 0;

// WM_QUIT passes every filter.
std::optional<MSG> TakeMessage(HWND window, UINT kind) {
    MSG message{};
    if (!PeekMessageA(&message, window, kind, kind, PM_REMOVE)) return std::nullopt;
    if (message.message != WM_QUIT) return message;
    PostQuitMessage(static_cast<int>(message.wParam));
    return std::nullopt;
}

}  // namespace

void DispatchWaitingMessages(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (const std::optional<MSG> message = TakeMessage(nullptr, kAnyKind)) {
        TranslateMessage(&*message);
        DispatchMessageA(&*message);
        if (std::chrono::steady_clock::now() >= deadline) return;
    }
}

void DiscardWaitingMessages(HWND window, UINT kind) {
    // Without a window the filter would take the host's messages of that number.
    while (window && TakeMessage(window, kind)) {
    }
}

}  // namespace velm
