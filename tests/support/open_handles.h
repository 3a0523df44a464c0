// Counting the process's kernel handles, for which Wine's own counter gives 0.
#pragma once

#include <windows.h>

#include <cstdint>

namespace velm {

inline int CountOpenHandles() {
    constexpr std::uintptr_t kStep = 4;
    constexpr std::uintptr_t kLastProbed = 1024 * kStep;
    int count = 0;
    for (std::uintptr_t value = kStep; value <= kLastProbed; value += kStep) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

}  // namespace velm
