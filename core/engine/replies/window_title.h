// The window title, composed from the settings and the title that the device sent.
#pragma once

#include <string>
#include <string_view>

namespace velm {

// OSC 0, 1 and 2. Ignored unless the settings let the device name the window.
void SetRemoteTitle(std::string_view title);

// The configured and the remote title, combined as the title mode says.
std::string CombinedTitle();

// Sets the window's text: the titles, and what the title format adds about the connection.
void UpdateWindowTitle();

}  // namespace velm
