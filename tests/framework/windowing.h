// What the window tests share: a host's window, and someone to answer modal dialogs.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <initializer_list>

#include "win32/owners.h"

namespace velm {

using UniqueWindow = Owner<HWND, DestroyWindow>;

// Visible and active.
UniqueWindow MakeHostWindow();

// Runs a message loop like a host's until the condition holds; false when it never does.
bool PumpUntil(const std::function<bool()>& condition);

// Gives each dialog or box that appears to the next script, and cancels it if it is still open
// afterwards. A dialog without a script, or a script without a dialog, fails the test.
class DialogScripts {
public:
    using Script = std::function<void(HWND)>;

    DialogScripts(std::initializer_list<Script> scripts);
    ~DialogScripts();
    DialogScripts(const DialogScripts&) = delete;
    DialogScripts& operator=(const DialogScripts&) = delete;

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK Answer(HWND window, LPARAM);

    static inline std::deque<Script> waiting_;
    UINT_PTR timer_;
};

void Click(HWND dialog, int button);

}  // namespace velm
