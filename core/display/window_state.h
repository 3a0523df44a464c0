// What the display knows of the terminal window and the screen that it is on.
#pragma once

#include <windows.h>

#include "core/engine/geometry.h"

namespace velm {

// The display writes it; the view also sets SizePending before it starts the terminal.
struct WindowState {
    bool WindowActive = false;
    bool CaretHidden = false;
    bool WindowBottomOnScreen = false;
    // The window was asked to change its size, and the next WM_SIZE is the answer.
    bool SizePending = false;
    // A scroll bar that comes or goes causes a WM_SIZE that means nothing.
    bool ScrollBarUpdateBusy = false;
    bool PictureBackgroundOn = false;

    RECT VirtualScreen{};
    int ScreenWidthPx = 0;  // The primary screen.
    int ScreenHeightPx = 0;
};

inline WindowState TerminalWindow;

// The part of the client area that the cells cover.
inline RECT CellArea() {
    return {0, 0, Display.ClientWidth, Display.ClientHeight};
}

// What the window shows of these cells, which may be nothing.
inline RECT VisibleAreaOf(const CellRect& cells) {
    const CellRect shown = Intersection(cells, WindowCells());
    if (shown.IsEmpty()) return {};
    const PixelPoint from = CellToPixel(shown.Left, shown.Top);
    const PixelPoint to = CellToPixel(shown.Right + 1, shown.Bottom + 1);
    return {from.X, from.Y, to.X, to.Y};
}

}  // namespace velm
