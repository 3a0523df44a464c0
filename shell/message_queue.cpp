#include "shell/message_queue.h"

#include <optional>

#include "win32/messages.h"

namespace velm {
namespace {

constexpr UINT kAnyKind = 0;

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
