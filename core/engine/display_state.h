// What the engine, the display and the view must agree on: sizes, positions and colours. Lines are
// page-relative (0 is the page's top row, negative is scroll-back) unless called absolute (0 is
// the oldest line kept).
#pragma once

#include <array>

#include "core/engine/color.h"
#include "core/engine/terminal_modes.h"

// What a Windows HWND points to. The engine only carries the handles.
struct HWND__;  // NOLINT(bugprone-reserved-identifier)

namespace velm {

struct DisplayState {
    // Written when the windows are created.
    HWND__* TerminalHwnd = nullptr;
    HWND__* FrameHwnd = nullptr;

    // Written by the screen buffer.
    int ScreenColumns = 0;
    int ScreenRows = 0;  // With the status line.
    int LinesInUse = 0;
    int PageStart = 0;  // Absolute line of the page's top row.
    int CursorColumn = 0;
    int CursorLine = 0;

    // Written by the display.
    int CellWidth = 1;
    int CellHeight = 1;
    int WindowColumns = 0;
    int WindowLines = 0;
    int ClientWidth = 0;  // The client size that the terminal wants.
    int ClientHeight = 0;
    bool CursorEnabled = true;
    bool WideCaret = false;
    // During a batch of output: the whole window waits to be repainted, so drawing is wasted.
    bool RepaintPending = false;

    // Written by both. The cell at the window's top-left corner, and the one that
    // ApplyPendingScroll will bring there.
    int WindowOriginX = 0;
    int WindowOriginY = 0;
    int NewOriginX = 0;
    int NewOriginY = 0;
    int PendingScrollLines = 0;
    int PendingRegionScroll = 0;  // Positive is up.
    int PendingRegionTop = 0;
    int PendingRegionBottom = 0;

    // Written by the display's start-up, reverse screen and OSC 4.
    ColorPair VtColors;
    ColorPair BoldColors;
    ColorPair BlinkColors;
    ColorPair ReverseColors;
    ColorPair UrlColors;
    std::array<Color, kPaletteSize> ColorPalette{};
};

inline DisplayState Display;

inline int LastColumn() {
    return Display.ScreenColumns - 1;
}

// The rows that the device has: all but the status line.
inline int MainRows() {
    return Display.ScreenRows - Modes.StatusRows;
}
inline int LastMainRow() {
    return MainRows() - 1;
}

inline bool CursorInStatusLine() {
    return Display.CursorLine > LastMainRow();
}
inline bool CursorInScrollRegion() {
    return Display.CursorLine >= Modes.ScrollTop && Display.CursorLine <= Modes.ScrollBottom;
}
inline int AbsoluteCursorLine() {
    return Display.PageStart + Display.CursorLine;
}

}  // namespace velm
