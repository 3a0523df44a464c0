// Reading other people's windows.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace velm {

// Counts the closing null, so longer texts are cut to 1023 characters.
inline constexpr int kLongestWindowText = 1024;

inline std::string TextOf(HWND window) {
    // Zeroed, so that a failed call gives an empty string.
    std::array<char, kLongestWindowText> text{};
    GetWindowTextA(window, text.data(), kLongestWindowText);
    return text.data();
}

inline std::string ClassOf(HWND window) {
    std::array<char, kLongestWindowText> name{};
    GetClassNameA(window, name.data(), kLongestWindowText);
    return name.data();
}

// Direct children only, from the top of the Z order down. A window without children gives an empty
// list.
inline std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

}  // namespace velm
