// Keeps the window's thread and the host's other threads from using the terminal at the same time.
#pragma once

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
