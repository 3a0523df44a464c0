// Owners for what Windows hands out and wants back.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace velm {

template <auto Release>
struct Releaser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

template <typename Handle, auto Release>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = Owner<HANDLE, CloseHandle>;
using UniqueLibrary = Owner<HMODULE, FreeLibrary>;
using UniqueKey = Owner<HKEY, RegCloseKey>;
using UniqueGlobal = Owner<HGLOBAL, GlobalFree>;
using UniqueLocal = Owner<HLOCAL, LocalFree>;

// For the result of CreateFile, whose failure is not null.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

inline UniqueKey OpenKeyForReading(HKEY root, const char* path) {
    HKEY key = nullptr;
    return UniqueKey(RegOpenKeyExA(root, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
}

// Null when the library has no such export.
template <typename FunctionPointer>
FunctionPointer FindExport(HMODULE library, const char* name) {
    return reinterpret_cast<FunctionPointer>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace velm
