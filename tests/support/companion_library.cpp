#include "tests/support/companion_library.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velm {
namespace {

std::string RequiredVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) throw std::runtime_error(name + " is not set");
    return value;
}

}  // namespace

CompanionFolder::CompanionFolder(std::string_view name) {
    char program[MAX_PATH];
    std::string path(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
    path.erase(path.rfind('\\')).append(R"(\..\)").append(name);
    SetDllDirectoryA(path.c_str());
}

CompanionFolder::~CompanionFolder() {
    SetDllDirectoryA(nullptr);
}

RemoteHostSettings DemoDeviceLogin() {
    RemoteHostSettings login;
    login.Host.Set("localhost");
    login.Port = std::stoi(RequiredVariable("VELM_DEMO_PORT"));
    login.User.Set(RequiredVariable("VELM_DEMO_USER"));
    login.Password.Set(RequiredVariable("VELM_DEMO_PASSWORD"));
    return login;
}

}  // namespace velm
