#include "shell/keyboard_hook.h"

#include <windows.h>

#include "framework/module_state.h"
#include "shell/terminal_view.h"
#include "win32/owners.h"

namespace velm {
namespace {

constexpr LRESULT kDiscardKey = 1;

Owner<HHOOK, UnhookWindowsHookEx> KeyboardHookHandle;

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

// The host gets the first look at Ctrl+L and Ctrl+Q. Ctrl with Alt is AltGr, which types
// characters.
bool IsControlLetterPress(WPARAM key, LPARAM flags) {
    const bool letter = key >= 'A' && key <= 'Z' && key != 'L' && key != 'Q';
    return letter && (HIWORD(flags) & KF_UP) == 0 && IsDown(VK_CONTROL) && !IsDown(VK_MENU);
}

// A discarded key leaves the queue even if the host was only peeking (HC_NOREMOVE), so the hook
// sees it once, and it never becomes a WM_CHAR.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags) {
    if (code < 0 || !IsControlLetterPress(key, flags)) {
        return CallNextHookEx(KeyboardHookHandle.get(), code, key, flags);
    }
    const char control = static_cast<char>(key - 'A' + 1);
    EnterModule([&] { CVelm_TerminalView::TypeCharacter({&control, 1}, LOWORD(flags)); });
    return kDiscardKey;
}

}  // namespace

void InstallKeyboardHook() {
    if (KeyboardHookHandle) return;
    KeyboardHookHandle.reset(
        SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId()));
}

void RemoveKeyboardHook() {
    KeyboardHookHandle.reset();
}

}  // namespace velm
