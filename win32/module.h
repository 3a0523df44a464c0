// The module that holds this code: the library when the code is built into it, which is not the
// program that loaded it.
#pragma once

#include <windows.h>

namespace velm {

inline HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const char*>(&ThisModule), &module);
    return module;
}

}  // namespace velm
