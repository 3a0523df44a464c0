// Turns the two parameters of a window message into the typed arguments of its handler.
#pragma once

#include <windows.h>

#include <tuple>

namespace velm {

inline POINT PointOf(LPARAM lParam) {
    return {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

template <UINT Message>
auto MessageArguments(WPARAM wParam, LPARAM lParam) {
    const UINT word = static_cast<UINT>(wParam);
    if constexpr (Message == WM_CREATE) {
        return std::tuple<const CREATESTRUCTA&>(*reinterpret_cast<CREATESTRUCTA*>(lParam));
    } else if constexpr (Message == WM_SIZE) {
        // type, width, height
        return std::tuple<UINT, int, int>(word, LOWORD(lParam), HIWORD(lParam));
    } else if constexpr (Message == WM_ERASEBKGND) {
        return std::tuple(reinterpret_cast<HDC>(wParam));
    } else if constexpr (Message == WM_CHAR || Message == WM_KEYDOWN || Message == WM_KEYUP ||
                         Message == WM_SYSKEYDOWN || Message == WM_SYSKEYUP) {
        // character or key, repeat count, flags
        return std::tuple<UINT, UINT, UINT>(word, LOWORD(lParam), HIWORD(lParam));
    } else if constexpr (Message == WM_VSCROLL || Message == WM_HSCROLL) {
        // code, position
        return std::tuple<UINT, UINT>(LOWORD(wParam), HIWORD(wParam));
    } else if constexpr (Message == WM_MOUSEWHEEL) {
        // flags, delta, screen point
        return std::tuple<UINT, int, POINT>(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam),
                                            PointOf(lParam));
    } else if constexpr (Message >= WM_MOUSEMOVE && Message <= WM_MBUTTONDBLCLK) {
        // flags, client point
        return std::tuple(word, PointOf(lParam));
    } else if constexpr (Message == WM_CONTEXTMENU) {
        // window, screen point
        return std::tuple(reinterpret_cast<HWND>(wParam), PointOf(lParam));
    } else if constexpr (Message == WM_TIMER) {
        return std::tuple<UINT_PTR>(wParam);
    } else {
        return std::tuple(wParam, lParam);
    }
}

}  // namespace velm
