// The host's INI file, and the last connection that is kept in it.
#pragma once

#include <string>
#include <string_view>

namespace velm {

// The folder of this library's file, without a trailing backslash; empty on failure.
std::string GetModuleDir();
std::string MakeHostIniPath(std::string_view folder);
std::string ComputeHostIniPath();
// Computed at its first use.
const std::string& HostIniPath();

// Takes a connection string with its letter; an SSH2 password is stored protected. Refuses a
// string that would break into several lines of the host's file.
bool WriteLastConnection(const std::string& path, std::string_view connection);
// With its password readable; empty when there is none.
std::string ReadLastConnection(const std::string& path);

}  // namespace velm
