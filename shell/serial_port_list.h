// The serial ports that the system lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velm {

struct ListedPort {
    std::string Name;
    std::uint32_t Number;  // What follows "COM" in the name; 0 when that is no number.
};

// Nothing when the system keeps no such list, as on a machine that never had a port.
std::optional<std::vector<ListedPort>> EnumerateSerialPorts();

}  // namespace velm
