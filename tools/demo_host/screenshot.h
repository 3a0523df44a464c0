// Saving what a window shows.
#pragma once

#include <windows.h>

#include <string>

namespace velm {

// The client area, with its children, as a PNG file. Throws when that fails.
void SaveScreenshot(HWND window, const std::string& path);

}  // namespace velm
