/*
 * Gives framework tests a host window, a message pump with a time limit, and scripts that answer
 * modal dialogs. A dialog blocks the test that opened it, so the scripts run from a timer, which
 * the dialog's own message loop keeps firing.
 */
#include "tests/framework/windowing.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/system/window_queries.h"

namespace velm {
namespace {

constexpr UINT kTickMs = 10;
constexpr ULONGLONG kPatienceMs = 60'000;
constexpr const char* kSeenMark = "Seen";

}  // namespace

UniqueWindow MakeHostWindow() {
    UniqueWindow host(CreateWindowA("Static", "Host", WS_POPUP | WS_VISIBLE, 20, 20, 800, 600,
                                    nullptr, nullptr, nullptr, nullptr));
    SetForegroundWindow(host.get());
    return host;
}

bool PumpUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (!condition()) {
        if (GetTickCount64() > deadline) return false;
        // Wakes on a message or after 10 ms, so a condition that changes without a message is
        // noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kTickMs, QS_ALLINPUT);
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            DispatchMessageA(&message);
        }
    }
    return true;
}

DialogScripts::DialogScripts(std::initializer_list<Script> scripts)
    : timer_(SetTimer(nullptr, 0, kTickMs, OnTick)) {
    // Callbacks get no object, so the queue is shared by the whole class, and one set of scripts
    // can be active at a time.
    waiting_ = scripts;
}

DialogScripts::~DialogScripts() {
    KillTimer(nullptr, timer_);
    EXPECT_TRUE(waiting_.empty()) << "a dialog did not appear";
}

void CALLBACK DialogScripts::OnTick(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), Answer, 0);
}

BOOL CALLBACK DialogScripts::Answer(HWND window, LPARAM) {
    if (ClassOf(window) != "#32770" || !IsWindowVisible(window)) return TRUE;
    if (GetPropA(window, kSeenMark) != nullptr) return TRUE;
    // Marked before its script runs: a script that pumps messages lets the timer fire again, and
    // this dialog must not be answered twice.
    SetPropA(window, kSeenMark, window);
    if (waiting_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << TextOf(window);
    } else {
        const Script script = std::move(waiting_.front());
        // Removed before it runs, so a dialog opened by the script gets the next one.
        waiting_.pop_front();
        script(window);
    }
    // Cancels a dialog that is still open, or its modal loop would hang the test.
    if (IsWindowVisible(window)) Click(window, IDCANCEL);
    return FALSE;
}

void Click(HWND dialog, int button) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

}  // namespace velm
