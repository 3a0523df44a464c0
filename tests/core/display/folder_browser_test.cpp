/*
 * Checks that the folder dialog's callback selects the given folder when the dialog starts and
 * does not do so again when the user picks another. A hidden window stands in for the dialog and
 * its window procedure records each path it is told to select.
 */
#include "core/display/folder_browser.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "win32/owners.h"

namespace velm {
namespace {

std::vector<std::string> selectedFolders;

LRESULT CALLBACK RecordSelections(HWND window, UINT message, WPARAM isPath, LPARAM data) {
    if (message != BFFM_SETSELECTIONA) return DefWindowProcA(window, message, isPath, data);
    // A zero here would mean that data is an item list and not a string.
    if (isPath) selectedFolders.emplace_back(reinterpret_cast<const char*>(data));
    return TRUE;
}

TEST(FolderBrowser, PreselectsTheFolderOnlyAtTheStart) {
    const Owner<HWND, DestroyWindow> browser(
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    ASSERT_NE(browser, nullptr);
    SetWindowLongPtrA(browser.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordSelections));
    // The list is global and may hold paths from an earlier run.
    selectedFolders.clear();

    const char* folder = R"(C:\logs)";
    const BFFCALLBACK callback = BrowseFolderCallback;
    for (const UINT message : {BFFM_INITIALIZED, BFFM_SELCHANGED}) {
        EXPECT_EQ(callback(browser.get(), message, 0, reinterpret_cast<LPARAM>(folder)), 0);
    }
    EXPECT_EQ(selectedFolders, std::vector<std::string>{folder});
}

}  // namespace
}  // namespace velm
