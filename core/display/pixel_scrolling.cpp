/*
 * Turns a scroll of cells into a move of pixels, or into a repaint where moving is impossible or
 * pointless. ScrollOrInvalidate makes that choice; the line scrolls all end there. Its cost is
 * charged to the output batch first, so nothing moves once a full repaint is pending.
 */
#include "core/display/pixel_scrolling.h"

#include <cstdlib>
#include <utility>

#include "core/display/output_batch.h"
#include "core/display/painting.h"
#include "core/display/window_state.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/terminal_settings.h"
#include "win32/gdi.h"

namespace velm {
namespace {

bool PixelsMayMove() {
    return !TerminalWindow.PictureBackgroundOn &&
           !(Settings.RepaintWhenMaximized && IsZoomed(Display.TerminalHwnd));
}

// Pixels that wait to be painted are just as wrong in their new place.
void MovePixels(const RECT& area, int dx, int dy) {
    RECT waiting{};
    GetUpdateRect(Display.TerminalHwnd, &waiting, FALSE);
    IntersectRect(&waiting, &waiting, &area);
    // These are only the bounds of what waits.
    if (EqualRect(&waiting, &area)) return InvalidateArea(area);

    ScrollWindow(Display.TerminalHwnd, dx, dy, &area, &area);
    // The bounds of the unpainted part travel with the pixels, and what leaves the area is
    // dropped.
    OffsetRect(&waiting, dx, dy);
    if (IntersectRect(&waiting, &waiting, &area)) InvalidateArea(waiting);
}

void ScrollLines(int top, int bottom, int down) {
    ScrollOrInvalidate({0, top, LastColumn(), bottom}, 0, down);
}

bool ScrollLinesFromCursor(int bottom, int down) {
    // False means that nothing was scrolled.
    if (!TerminalWindow.WindowActive || !TerminalWindow.WindowBottomOnScreen) return false;
    ScrollLines(Display.CursorLine, bottom, down);
    UpdateWindowNow();
    return true;
}

}  // namespace

void ScrollOrInvalidate(const CellRect& cells, int columns, int lines) {
    if (!MayDrawNow(DrawingCost::PixelMove)) return;
    const RECT area = VisibleAreaOf(cells);
    if (IsRectEmpty(&area)) return;

    // In an area of 80 columns, a shift by 79 still keeps one column, while a shift by 80 keeps
    // none and is painted afresh.
    const bool somethingStays = std::abs(columns) < WidthOf(area) / Display.CellWidth &&
                                std::abs(lines) < HeightOf(area) / Display.CellHeight;
    if (somethingStays && PixelsMayMove()) {
        MovePixels(area, columns * Display.CellWidth, lines * Display.CellHeight);
    } else {
        InvalidateArea(area);
    }
}

void MovePendingRegion() {
    // Cleared in the same step, so that the scroll is not carried out twice. A positive count
    // means up, hence the minus sign below.
    const int up = std::exchange(Display.PendingRegionScroll, 0);
    if (up != 0) ScrollLines(Display.PendingRegionTop, Display.PendingRegionBottom, -up);
}

bool ScrollLinesDownOnScreen(int count, int bottom) {
    return Display.CursorLine >= WindowCells().Top && ScrollLinesFromCursor(bottom, count);
}

bool ScrollLinesUpOnScreen(int count, int bottom) {
    return bottom <= WindowCells().Bottom && ScrollLinesFromCursor(bottom, -count);
}

}  // namespace velm
