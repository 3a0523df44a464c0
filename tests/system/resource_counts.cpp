/*
 * Takes stock of the threads, handles, GDI objects and windows in use, so that two counts can be
 * compared before and after some work. Threads, handles and GDI objects are counted for the
 * process, but windows only for the calling thread, so both counts must come from the same one.
 */
#include "tests/system/resource_counts.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>

#include "tests/support/open_handles.h"
#include "win32/owners.h"

namespace velm {
namespace {

int CountThreads() {
    // The snapshot holds the threads of the whole system, whatever process is named, hence the
    // test of the owner below.
    const UniqueHandle snapshot = OwnFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    int count = 0;
    for (BOOL found = Thread32First(snapshot.get(), &thread); found;
         found = Thread32Next(snapshot.get(), &thread)) {
        if (thread.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    return count;
}

// Wine takes the low word of a GDI handle, which is its place in the table, for the whole.
int CountGdiObjects() {
    int count = 0;
    // Wider than 16 bits, or the counter would wrap at 65535 and never end the loop.
    for (std::uintptr_t place = 1; place <= UINT16_MAX; ++place) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(place)) != 0) ++count;
    }
    return count;
}

BOOL CALLBACK CountWindow(HWND /*window*/, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountFamily(HWND window, LPARAM count) {
    // EnumThreadWindows gives only top-level windows, while this call reaches descendants at every
    // depth.
    EnumChildWindows(window, CountWindow, count);
    return CountWindow(window, count);
}

int CountWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountFamily, reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace

ResourceCounts CountResources() {
    return {CountThreads(), CountOpenHandles(), CountGdiObjects(), CountWindows()};
}

std::ostream& operator<<(std::ostream& out, const ResourceCounts& counts) {
    return out << counts.Threads << " threads, " << counts.Handles << " handles, "
               << counts.GdiObjects << " GDI objects, " << counts.Windows << " windows";
}

}  // namespace velm
