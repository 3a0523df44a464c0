#include "shell/terminal_lock.h"

#include <windows.h>

#include <atomic>
#include <utility>
#include <vector>

#include "framework/module_state.h"

namespace velm {
namespace {

constexpr DWORD kNoThread = 0;

SRWLOCK Terminal = SRWLOCK_INIT;
std::atomic<DWORD> OwningThread = kNoThread;
int Depth = 0;
std::vector<std::function<void()>> PutOffActions;

// Held by the thread that is next in line. Under endless output the window's thread would otherwise
// take the terminal back before a waiting thread has woken up.
SRWLOCK Turnstile = SRWLOCK_INIT;

SRWLOCK CommandLine = SRWLOCK_INIT;

}  // namespace

TerminalLock::TerminalLock() {
    if (!IsHeld()) {
        AcquireSRWLockExclusive(&Turnstile);
        AcquireSRWLockExclusive(&Terminal);
        ReleaseSRWLockExclusive(&Turnstile);
        OwningThread = GetCurrentThreadId();
    }
    ++Depth;
}

TerminalLock::~TerminalLock() {
    if (--Depth > 0) return;
    const auto actions = std::exchange(PutOffActions, {});
    OwningThread = kNoThread;
    ReleaseSRWLockExclusive(&Terminal);
    for (const auto& action : actions) EnterModule(action);
}

bool TerminalLock::IsHeld() {
    return OwningThread == GetCurrentThreadId();
}

void TerminalLock::WhenReleased(std::function<void()> action) {
    const TerminalLock lock;
    PutOffActions.push_back(std::move(action));
}

// A host may send a line in answer to a message that the terminal sends under its lock. That line
// cannot wait for another one, which needs the terminal to finish.
CommandLineLock::CommandLineLock() : taken_(!TerminalLock::IsHeld()) {
    if (taken_) AcquireSRWLockExclusive(&CommandLine);
}

CommandLineLock::~CommandLineLock() {
    if (taken_) ReleaseSRWLockExclusive(&CommandLine);
}

}  // namespace velm
