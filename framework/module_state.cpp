#include "framework/module_state.h"

#include <array>
#include <utility>

#include "win32/module.h"

namespace velm {
namespace {

constexpr int kMaxStringLength = 512;

// A slot of the system's, because the compiler's thread-local storage outlives an unloaded module.
class ThreadSlot {
public:
    ThreadSlot() = default;
    ~ThreadSlot() { TlsFree(index_); }
    ThreadSlot(const ThreadSlot&) = delete;
    ThreadSlot& operator=(const ThreadSlot&) = delete;

    ModuleScope* Get() const { return static_cast<ModuleScope*>(TlsGetValue(index_)); }
    void Set(ModuleScope* scope) const { TlsSetValue(index_, scope); }

private:
    DWORD index_ = TlsAlloc();
};

// The system keeps a library's classes, and their window procedures, after the library has gone.
struct RegisteredClasses {
    std::vector<std::string> Names;

    ~RegisteredClasses() {
        for (const std::string& name : Names) {
            UnregisterClassA(name.c_str(), AfxGetInstanceHandle());
        }
    }
};

const ThreadSlot OutermostScope;
RegisteredClasses Classes;

}  // namespace

HINSTANCE AfxGetInstanceHandle() {
    return ThisModule();
}

std::string LoadResourceString(UINT id) {
    std::array<char, kMaxStringLength> text{};
    LoadStringA(AfxGetInstanceHandle(), id, text.data(), text.size());
    return text.data();
}

bool AfxRegisterClass(WNDCLASSA windowClass) {
    windowClass.hInstance = AfxGetInstanceHandle();
    if (RegisterClassA(&windowClass) == 0) return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    Classes.Names.emplace_back(windowClass.lpszClassName);
    return true;
}

ModuleScope::ModuleScope() {
    if (OutermostScope.Get() == nullptr) OutermostScope.Set(this);
}

ModuleScope::~ModuleScope() {
    if (OutermostScope.Get() == this) OutermostScope.Set(nullptr);
}

void ModuleScope::DeleteLater(std::unique_ptr<CObject> object) {
    if (ModuleScope* scope = OutermostScope.Get()) scope->retired_.push_back(std::move(object));
}

}  // namespace velm
