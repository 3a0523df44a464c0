// Support for the system's folder-browser dialog.
#pragma once

#include <windows.h>

namespace velm {

// Preselects the folder whose path is the dialog's `data`.
int CALLBACK BrowseFolderCallback(HWND browser, UINT message, LPARAM parameter, LPARAM data);

}  // namespace velm
