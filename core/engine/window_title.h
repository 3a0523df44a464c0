// The window title, composed from the settings and the title that the device sent.
#pragma once

#include <string_view>

namespace velm {

// OSC 0, 1 and 2. Ignored unless the settings let the device name the window.
void SetRemoteTitle(std::string_view title);

}  // namespace velm
