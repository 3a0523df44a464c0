// Finding what the build has made, from a program in its bin folder.
#pragma once

#include <windows.h>

#include <string>

namespace velm {

inline std::string BuiltFile(const std::string& folder, const std::string& name) {
    char program[MAX_PATH];
    std::string path(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
    path.erase(path.rfind("\\bin\\"));
    return path + '\\' + folder + '\\' + name;
}

}  // namespace velm
