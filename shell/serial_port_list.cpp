#include "shell/serial_port_list.h"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "win32/owners.h"

namespace velm {
namespace {

constexpr const char* kPortsKey = R"(Hardware\DeviceMap\SerialComm)";
constexpr DWORD kMaxTextSize = 256;
constexpr std::size_t kPrefixLength = std::string_view("COM").size();

ListedPort PortNamed(const std::string& name) {
    const int number = name.size() > kPrefixLength ? std::atoi(&name[kPrefixLength]) : 0;
    return {name, static_cast<std::uint32_t>(number)};
}

}  // namespace

std::optional<std::vector<ListedPort>> EnumerateSerialPorts() {
    const UniqueKey key = OpenKeyForReading(HKEY_LOCAL_MACHINE, kPortsKey);
    if (!key) return std::nullopt;
    std::vector<ListedPort> ports;
    for (DWORD index = 0;; ++index) {
        std::array<char, kMaxTextSize> name{};
        std::array<char, kMaxTextSize + 1> data{};  // A value need not end in a NUL.
        DWORD nameSize = kMaxTextSize;
        DWORD dataSize = kMaxTextSize;
        const LSTATUS status =
            RegEnumValueA(key.get(), index, name.data(), &nameSize, nullptr, nullptr,
                          reinterpret_cast<BYTE*>(data.data()), &dataSize);
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS) return ports;
        ports.push_back(PortNamed(data.data()));
    }
}

}  // namespace velm
