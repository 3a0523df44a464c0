/*
 * Carries a change of size either way between the window and the terminal. SetWindowCells starts
 * from cells: it stores the wanted client size, sets SizePending and grows the window by what is
 * lacking. The WM_SIZE that follows reaches HandleWindowSize, where SizePending decides: if set,
 * the window is corrected and kept on the screen; if clear, the terminal or its fonts adapt to the
 * window. The flag must therefore be set before the window is resized.
 */
#include "core/display/window_size.h"

#include <algorithm>

#include "core/display/caret.h"
#include "core/display/fonts.h"
#include "core/display/scroll_bars.h"
#include "core/display/window_state.h"
#include "core/engine/buffer/resize.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/terminal_settings.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;
// In pixels. It keeps a cell from shrinking to nothing in a tiny window, which would make later
// divisions by the cell size fail.
constexpr int kSmallestGlyph = 3;

// The borders keep their size, so what the client area lacks can be added to the outer size.
// Negative growth shrinks the window.
void GrowWindow(HWND window, Extent growth) {
    const RECT outer = WindowRectOf(window);
    SetWindowPos(window, nullptr, 0, 0, WidthOf(outer) + growth.Width,
                 HeightOf(outer) + growth.Height, SWP_NOMOVE | kQuietly);
}

// By how much the client area is smaller than the terminal wants it.
Extent Shortfall(Extent client) {
    // Negative where the client area is too large.
    return {Display.ClientWidth - client.Width, Display.ClientHeight - client.Height};
}

bool IsZero(Extent extent) {
    return extent.Width == 0 && extent.Height == 0;
}

void NoteWhetherBottomIsOnScreen() {
    POINT bottom{0, Display.ClientHeight};
    ClientToScreen(Display.TerminalHwnd, &bottom);
    // A bottom edge that just touches the screen's end still counts as on it.
    TerminalWindow.WindowBottomOnScreen = bottom.y <= TerminalWindow.VirtualScreen.bottom;
}

void KeepWindowOnScreen() {
    const RECT outer = WindowRectOf(Display.TerminalHwnd);
    const RECT& screen = TerminalWindow.VirtualScreen;
    POINT corner{outer.left, outer.top};
    // With the screen's right edge at 1920, a window 700 wide that starts at 1300 moves to 1220.
    // The lower bound of 0 keeps the top-left corner in view when the window is larger than the
    // screen.
    if (outer.right > screen.right) corner.x = std::max(screen.right - WidthOf(outer), 0L);
    if (outer.bottom > screen.bottom) corner.y = std::max(screen.bottom - HeightOf(outer), 0L);
    if (corner.x == outer.left && corner.y == outer.top) return;

    // A child window is placed in its parent's coordinates.
    ScreenToClient(GetAncestor(Display.TerminalHwnd, GA_PARENT), &corner);
    SetWindowPos(Display.TerminalHwnd, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | kQuietly);
}

void FitWindowToScreen(Extent client) {
    const Extent shortfall = Shortfall(client);
    if (!IsZero(shortfall)) {
        // The resize sends its own WM_SIZE before it returns. SizePending is still set then, so
        // that message comes back here and does not resize the terminal.
        GrowWindow(Display.TerminalHwnd, shortfall);
        TerminalWindow.SizePending = false;
        return;
    }
    TerminalWindow.SizePending = false;
    KeepWindowOnScreen();
    NoteWhetherBottomIsOnScreen();
    RepositionCaret();
}

// The number of cells stays and their size changes: 800 pixels for 80 columns make cells 10 wide.
void FitFontsToWindow(Extent client) {
    const int width =
        std::max(client.Width / Settings.Columns, Settings.CellExtraWidth + kSmallestGlyph);
    const int height =
        std::max(client.Height / Settings.Rows, Settings.CellExtraHeight + kSmallestGlyph);
    // Stored as minus the glyph's own width: a cell of 10 with 1 extra pixel gives -9.
    if (width != Display.CellWidth) Settings.FontWidth = Settings.CellExtraWidth - width;
    if (width != Display.CellWidth || height != Display.CellHeight) CreateTerminalFonts();
}

void FitTerminalToWindow(Extent client) {
    // A cell that fits only in part is dropped: 645 pixels hold 80 columns of 8.
    Extent cells{client.Width / Display.CellWidth, client.Height / Display.CellHeight};
    if (Settings.FontFollowsWindow) {
        FitFontsToWindow(client);
        cells = {Settings.Columns, Settings.Rows};
    }
    // Held to the end of the function, so that hiding the status line and resizing are one step
    // for others who take the lock.
    const ScreenBufferLock lock;
    HideStatusLine();
    ResizeTerminalToWindow(cells.Width, cells.Height);
}

}  // namespace

void HandleWindowSize(UINT sizeType, Extent client) {
    if (!Display.TerminalHwnd) return;
    // The client area of a minimized window has no useful size; following it would squeeze the
    // terminal.
    if (sizeType == SIZE_MINIMIZED || TerminalWindow.ScrollBarUpdateBusy) return;
    if (TerminalWindow.SizePending) {
        FitWindowToScreen(client);
    } else {
        FitTerminalToWindow(client);
    }
    // A maximized window is not grown to fit, so no further answer is awaited.
    if (sizeType == SIZE_MAXIMIZED) TerminalWindow.SizePending = false;
}

void SetWindowCells(int columns, int lines) {
    Display.WindowColumns = columns;
    Display.WindowLines = lines;
    Display.ClientWidth = columns * Display.CellWidth;
    Display.ClientHeight = lines * Display.CellHeight;
    UpdateScrollBars();
    InvalidateClient(false);

    // Measured after UpdateScrollBars, since a bar that comes or goes changes the client area.
    const RECT client = ClientRectOf(Display.TerminalHwnd);
    const Extent shortfall = Shortfall({WidthOf(client), HeightOf(client)});
    if (IsZero(shortfall)) return;
    TerminalWindow.SizePending = true;
    // A maximized window keeps its size; the pending flag stays for the next WM_SIZE.
    if (IsZoomed(Display.TerminalHwnd)) return;
    GrowWindow(Display.TerminalHwnd, shortfall);
    GrowWindow(Display.FrameHwnd, shortfall);
}

void RememberWindowPosition() {
    const RECT outer = WindowRectOf(Display.TerminalHwnd);
    Settings.WindowPosX = outer.left;
    Settings.WindowPosY = outer.top;
    NoteWhetherBottomIsOnScreen();
    // The picture depends on the window's place on the screen.
    if (TerminalWindow.PictureBackgroundOn) InvalidateClient(false);
}

}  // namespace velm
