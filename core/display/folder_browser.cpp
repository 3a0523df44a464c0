/*
 * Answers the dialog's ready message by sending back the path to select, and ignores all other
 * messages.
 */
#include "core/display/folder_browser.h"

#include <shlobj.h>

namespace velm {

int CALLBACK BrowseFolderCallback(HWND browser, UINT message, LPARAM /*parameter*/, LPARAM data) {
    constexpr WPARAM kDataIsPath = TRUE;
    if (message == BFFM_INITIALIZED) SendMessageA(browser, BFFM_SETSELECTIONA, kDataIsPath, data);
    return 0;
}

}  // namespace velm
