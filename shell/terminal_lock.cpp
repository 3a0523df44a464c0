#include "shell/terminal_lock.h"

#include <windows.h>

#include <atomic>

namespace velm {
namespace {

constexpr DWORD kNoThread = 0;

SRWLOCK Terminal = SRWLOCK_INIT;
std::atomic<DWORD> OwningThread = kNoThread;
int Depth = 0;

// Held by the thread that is next in line. Under endless output the window's thread would otherwise
// take the terminal back before a waiting thread has woken up.
SRWLOCK Turnstile = SRWLOCK_INIT;

SRWLOCK CommandLine = SRWLOCK_INIT;

bool HoldsTerminal() {
    return OwningThread == GetCurrentThreadId();
}

}  // namespace

TerminalLock::TerminalLock() {
    if (!HoldsTerminal()) {
        AcquireSRWLockExclusive(&Turnstile);
        AcquireSRWLockExclusive(&Terminal);
        ReleaseSRWLockExclusive(&Turnstile);
        OwningThread = GetCurrentThreadId();
    }
    ++Depth;
}

TerminalLock::~TerminalLock() {
    if (--Depth > 0) return;
    OwningThread = kNoThread;
    ReleaseSRWLockExclusive(&Terminal);
}

// A host may send a line in answer to a message that the terminal sends under its lock. That line
// cannot wait for another one, which needs the terminal to finish.
CommandLineLock::CommandLineLock() : taken_(!HoldsTerminal()) {
    if (taken_) AcquireSRWLockExclusive(&CommandLine);
}

CommandLineLock::~CommandLineLock() {
    if (taken_) ReleaseSRWLockExclusive(&CommandLine);
}

}  // namespace velm
