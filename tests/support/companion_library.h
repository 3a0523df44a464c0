// Choosing which Velm_RemoteDev.dll the code under test finds, and the demo device's login.
#pragma once

#include <string_view>

#include "connection/remote_host_settings.h"

namespace velm {

// The stand-in that reaches the demo device.
inline constexpr std::string_view kStandInFolder = "stand_in";

// While it lives, libraries are also looked for in a folder beside that of the test program.
class CompanionFolder {
public:
    explicit CompanionFolder(std::string_view name);
    CompanionFolder(const CompanionFolder&) = delete;
    CompanionFolder& operator=(const CompanionFolder&) = delete;
    ~CompanionFolder();
};

// Throws when the demo device is not running; scripts/under_wine starts it, with the prompt
// "demo$ ".
RemoteHostSettings DemoDeviceLogin();

}  // namespace velm
