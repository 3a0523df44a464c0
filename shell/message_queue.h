// Working on the calling thread's message queue, which is the host's. A WM_QUIT stays in it.
#pragma once

#include <windows.h>

#include <chrono>

namespace velm {

// Until none is left or the time is up: under endless output a timer message is always due.
void DispatchWaitingMessages(std::chrono::milliseconds limit);

void DiscardWaitingMessages(HWND window, UINT kind);

}  // namespace velm
