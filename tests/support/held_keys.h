// Modifier keys for tests. Wine undoes a simulated press when a new window's first events arrive,
// so it is repeated until it holds.
#pragma once

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace velm {

// Really holds keys down.
class Holding {
public:
    explicit Holding(std::vector<BYTE> keys) : keys_(std::move(keys)) { Move(true); }
    ~Holding() { Move(false); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    void Move(bool down) const {
        const auto isInPlace = [down](BYTE key) { return (GetAsyncKeyState(key) < 0) == down; };
        const DWORD start = GetTickCount();
        do {
            for (const BYTE key : keys_) {
                const DWORD side = key == VK_RMENU ? KEYEVENTF_EXTENDEDKEY : 0;
                keybd_event(key, 0, side | (down ? 0 : KEYEVENTF_KEYUP), 0);
            }
            // Dispatched, a lone Alt would open the window's menu.
            MSG message{};
            while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
            }
        } while (!std::ranges::all_of(keys_, isInPlace) && GetTickCount() - start < 30'000);
    }

    std::vector<BYTE> keys_;
};

}  // namespace velm
