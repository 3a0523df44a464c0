// What belongs to this module and not to the program that loaded it: its instance, its window
// classes, its resources, and the calls that are running in it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime_class.h"

namespace velm {

HINSTANCE AfxGetInstanceHandle();

// Empty when the module has no such string.
std::string LoadResourceString(UINT id);

// Registers the class for this module unless that has been done; unloading unregisters it.
bool AfxRegisterClass(WNDCLASSA windowClass);

// Spans one call into the module from outside. A handler that runs a menu, a box or a message
// pump may find its window destroyed afterwards, so objects that go with their windows are kept
// until the outermost scope of their thread ends.
class ModuleScope {
public:
    ModuleScope();
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

    static void DeleteLater(std::unique_ptr<CObject> object);

private:
    std::vector<std::unique_ptr<CObject>> retired_;
};

// Runs `body` in a ModuleScope for a caller that cannot take an exception: the result is then
// `failure`.
template <typename Result, typename Body>
Result EnterModule(Result failure, Body body) noexcept {
    try {
        const ModuleScope scope;
        return body();
    } catch (...) {
        return failure;
    }
}

template <typename Body>
void EnterModule(Body body) noexcept {
    EnterModule(false, [&] {
        body();
        return true;
    });
}

}  // namespace velm
