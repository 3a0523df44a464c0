// Keeps the window's thread and the host's other threads from using the terminal at the same time.
#pragma once

#include <functional>

namespace velm {

// Guards the view, the core and the current protocol. It nests, and outlives every window.
//
// Never hold it across a box, menu, dialog, message pump, pause or call to the host, and never send
// a message to another thread under it: the host may block either thread until the other is done.
class TerminalLock {
public:
    TerminalLock();
    ~TerminalLock();
    TerminalLock(const TerminalLock&) = delete;
    TerminalLock& operator=(const TerminalLock&) = delete;

    // The companion library is called under the lock, and may pump messages. Their handlers then
    // run in the middle of the core's work, and must leave it what it is working with.
    static bool IsHeld();
    // Runs `action` as soon as this thread does not hold the lock.
    static void WhenReleased(std::function<void()> action);
};

// Held for the whole of a command line, pauses included, so that two threads' lines do not mix.
class CommandLineLock {
public:
    CommandLineLock();
    ~CommandLineLock();
    CommandLineLock(const CommandLineLock&) = delete;
    CommandLineLock& operator=(const CommandLineLock&) = delete;

private:
    const bool taken_;
};

}  // namespace velm
