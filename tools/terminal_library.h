// Velm_Terminal.dll as a host holds it: loaded at run time, and known only through its exports.
#pragma once

#include <stdexcept>
#include <string>

#include "include/velm_terminal.h"
#include "win32/owners.h"

namespace velm {

inline constexpr char kTerminalLibraryName[] = "Velm_Terminal.dll";

class TerminalLibrary {
public:
    // Throws when the library or one of its exports is missing.
    TerminalLibrary(const std::string& path, HostEventSink* sink)
        : module_(LoadLibraryA(path.c_str())) {
        if (!module_) throw std::runtime_error("cannot load " + path);
        ConfigConnect = Find<ConfigConnectFunction>("ConfigConnect");
        Events = Find<ExtraEventsGetInterfaceFunction>("ExtraEvents_GetInterface")(sink);
        Find<GetVelmTerminalLibInterfaceFunction>("GetVelmTerminalLibInterface")(&Table);
    }

    HMODULE Module() const { return module_.get(); }

    ConfigConnectFunction ConfigConnect = nullptr;
    const ExtraEventsInterface* Events = nullptr;
    TerminalLibInterface Table{};

private:
    template <typename Function>
    Function Find(const std::string& name) const {
        const auto function = FindExport<Function>(module_.get(), name.c_str());
        if (!function) throw std::runtime_error("no export " + name);
        return function;
    }

    UniqueLibrary module_;
};

}  // namespace velm
