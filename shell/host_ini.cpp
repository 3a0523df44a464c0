#include "shell/host_ini.h"

#include <windows.h>

#include <array>

#include "connection/remote_host_settings.h"
#include "framework/module_state.h"
#include "shell/ini_file.h"
#include "shell/protected_text.h"

namespace velm {
namespace {

constexpr const char* kFileName = "\\Pradix.ini";
// The host keeps its plug-ins under a folder of this name, and its INI file above that.
constexpr std::string_view kPluginFolder = "linux";
constexpr const char* kSection = "TERM";
constexpr const char* kKey = "PARAM";
constexpr int kFieldsBeforePassword = 3;

// The end of an SSH2 string; empty for any other. A separator inside the host or the user name
// only makes it begin earlier, so it always covers the whole password.
std::string_view PasswordField(std::string_view connection) {
    if (!connection.starts_with(kSshLetter)) return {};
    for (int field = 0; field < kFieldsBeforePassword; ++field) {
        const std::size_t separator = connection.find(RemoteHostSettings::kSeparator);
        if (separator == std::string_view::npos) return {};
        connection.remove_prefix(separator + 1);
    }
    return connection;
}

template <typename Convert>
std::string ConvertPassword(std::string_view connection, Convert convert) {
    const std::string_view password = PasswordField(connection);
    std::string converted(connection.substr(0, connection.size() - password.size()));
    if (!password.empty()) converted += convert(password);
    return converted;
}

}  // namespace

std::string GetModuleDir() {
    std::array<char, MAX_PATH> name{};
    const std::string path(name.data(),
                           GetModuleFileNameA(AfxGetInstanceHandle(), name.data(), MAX_PATH));
    return path.substr(0, path.rfind('\\'));
}

std::string MakeHostIniPath(std::string_view folder) {
    return std::string(folder.substr(0, folder.find(kPluginFolder))) + kFileName;
}

std::string ComputeHostIniPath() {
    return MakeHostIniPath(GetModuleDir());
}

const std::string& HostIniPath() {
    static const std::string path = ComputeHostIniPath();
    return path;
}

bool WriteLastConnection(const std::string& path, std::string_view connection) {
    if (path.empty()) return false;
    const std::string stored = ConvertPassword(
        connection, [](std::string_view password) { return ProtectText(password).value_or(""); });
    if (stored.find_first_of("\r\n") != std::string::npos) return false;
    return CIni(path.c_str()).WriteString(kSection, kKey, stored.c_str());
}

std::string ReadLastConnection(const std::string& path) {
    if (path.empty()) return {};
    const std::string stored = CIni(path.c_str()).ReadString(kSection, kKey, "");
    // Older versions stored the password in clear.
    return ConvertPassword(stored, [](std::string_view field) {
        return UnprotectText(field).value_or(std::string(field));
    });
}

}  // namespace velm
