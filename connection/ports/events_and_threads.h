// The events and threads that the ports make, and waiting for them.
#pragma once

#include <process.h>
#include <windows.h>

#include "win32/owners.h"

namespace velm {

inline UniqueHandle MakeManualResetEvent() {
    return UniqueHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr));
}

inline UniqueHandle MakeAutoResetEvent() {
    return UniqueHandle(CreateEventA(nullptr, FALSE, FALSE, nullptr));
}

inline UniqueHandle StartThread(unsigned(__stdcall* body)(void*), void* argument) {
    return UniqueHandle(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, body, argument, 0, nullptr)));
}

// Whether the object is signalled, or becomes so in time.
inline bool IsSignalled(HANDLE object, DWORD withinMs = 0) {
    return WaitForSingleObject(object, withinMs) == WAIT_OBJECT_0;
}

}  // namespace velm
