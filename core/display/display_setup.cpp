/*
 * Prepares the display before a window exists, clears it afterwards, and changes single palette
 * entries in between. Palette colours are replaced by the nearest that the device can show, so
 * later drawing reads them as they will appear. The screen is measured first, because the saved
 * window positions are checked against it.
 */
#include "core/display/display_setup.h"

#include <algorithm>

#include "core/display/background/background_setup.h"
#include "core/display/draw_context.h"
#include "core/display/fonts.h"
#include "core/display/scroll_bars.h"
#include "core/display/window_state.h"
#include "core/engine/terminal_settings.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// How far left of the screen or above it a saved position may lie and still be brought back.
constexpr int kPositionTolerance = 20;

void MapPaletteToNearest(int first, int last, HDC dc) {
    for (int index = first; index <= last; ++index) {
        Display.ColorPalette[index] = GetNearestColor(dc, Display.ColorPalette[index]);
    }
}

void MeasureScreen() {
    TerminalWindow.ScreenWidthPx = GetSystemMetrics(SM_CXSCREEN);
    TerminalWindow.ScreenHeightPx = GetSystemMetrics(SM_CYSCREEN);
    // Left and top are negative when a monitor lies left of the primary one or above it, so the
    // far edges are sums and not plain sizes.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    TerminalWindow.VirtualScreen = {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                    top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// One coordinate out of range discards both. With the screen's left edge at 0, an x of -15 becomes
// 0 and one of -21 gives the default position. CW_USEDEFAULT is itself far below the range, so it
// stays as it is.
void CorrectSavedPosition(int& x, int& y) {
    const RECT& screen = TerminalWindow.VirtualScreen;
    if (x > screen.right || y > screen.bottom || x < screen.left - kPositionTolerance ||
        y < screen.top - kPositionTolerance) {
        x = y = CW_USEDEFAULT;
    } else {
        x = std::max<int>(x, screen.left);
        y = std::max<int>(y, screen.top);
    }
}

}  // namespace

void SetUpDisplay() {
    MeasureScreen();
    SetUpBackground();
    // Comes after the background's setup, since a colour put into the palette later would stay
    // unmapped. There is no window yet, hence the screen's context.
    MapPaletteToNearest(0, kPaletteSize - 1, ClientDC(nullptr).get());
    SetBlankAttribute(DefaultAttribute);
    CorrectSavedPosition(Settings.WindowPosX, Settings.WindowPosY);
    CorrectSavedPosition(Settings.SecondWindowPosX, Settings.SecondWindowPosY);
}

void TearDownDisplay() {
    FreeBackgroundResources();
    DeleteTerminalFonts();
    ForgetScrollBars();
    TerminalWindow = {};
}

void SetPaletteColor(int index, Color color) {
    if (index < 0 || index >= kPaletteSize) return;
    Display.ColorPalette[index] = color;
    MapPaletteToNearest(index, index, RequireDrawDC());
    InvalidateClient(false);
}

}  // namespace velm
