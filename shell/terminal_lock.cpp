#include "shell/terminal_lock.h"

#include <windows.h>

#include <atomic>

namespace velm {
namespace {

constexpr DWORD kNoThread = 0;

SRWLOCK terminal = SRWLOCK_INIT;
std::atomic<DWORD> owner = kNoThread;
int depth = 0;

// Held by the thread that is next in line. Under endless output the window's thread would otherwise
// take the terminal back before a waiting thread has woken up.
SRWLOCK turnstile = SRWLOCK_INIT;

SRWLOCK commandLine = SRWLOCK_INIT;

bool HoldsTerminal() {
    return owner == GetCurrentThreadId();
}

}  // namespace

TerminalLock::TerminalLock() {
    if (!HoldsTerminal()) {
        AcquireSRWLockExclusive(&turnstile);
        AcquireSRWLockExclusive(&terminal);
        ReleaseSRWLockExclusive(&turnstile);
        owner = GetCurrentThreadId();
    }
    ++depth;
}

TerminalLock::~TerminalLock() {
    if (--depth > 0) return;
    owner = kNoThread;
    ReleaseSRWLockExclusive(&terminal);
}

// A host may send a line in answer to a message that the terminal sends under its lock. That line
// cannot wait for another one, which needs the terminal to finish.
CommandLineLock::CommandLineLock() : taken_(!HoldsTerminal()) {
    if (taken_) AcquireSRWLockExclusive(&commandLine);
}

CommandLineLock::~CommandLineLock() {
    if (taken_) ReleaseSRWLockExclusive(&commandLine);
}

}  // namespace velm
