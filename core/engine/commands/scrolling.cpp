/*
 * Scrolls rows in the cell ring and has the window follow. Scrolls of the region only note how far
 * the window has to move, whereas inserting and deleting lines act on the screen at once. An
 * upward scroll takes one of three ways, chosen by where the region starts and ends and by whether
 * the view is to be held.
 */
#include "core/engine/commands/scrolling.h"

#include <algorithm>

#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/viewport.h"

namespace velm {
namespace {

// Moves rows as one block, or in halves where the ring's end lies among them.
void MoveRows(int to, int from, int count) {
    // Each row has to lie unbroken in the ring. The halving relies on it: a count of 1 splits into
    // 0 and 1, so a single row across the end would never get smaller.
    if (count == 0) return;
    const int cells = count * Display.ScreenColumns;
    const int toOffset = LineOffset(Display.PageStart + to);
    const int fromOffset = LineOffset(Display.PageStart + from);
    if (std::max(toOffset, fromOffset) + cells <= Buffer.RingBytes) {
        return MoveCells(Buffer.Cells + toOffset, Buffer.Cells + fromOffset, cells);
    }
    const int half = count / 2;
    // The halves overlap, so the order follows the direction. Moving 4 rows from 2 to 0 takes rows
    // 2-3 to 0-1 first and then 4-5 to 2-3; the other way round, rows 2-3 would be overwritten
    // before they were read.
    if (to < from) MoveRows(to, from, half);
    MoveRows(to + half, from + half, count - half);
    if (to > from) MoveRows(to, from, half);
}

// These two give the number of rows that came in blank.
int ShiftRowsUp(int top, int bottom, int count) {
    count = std::min(count, bottom + 1 - top);
    // With rows 2 to 9 and a count of 3, rows 5-9 go to 2-6 and rows 7-9 are blanked. A count as
    // large as the region moves nothing and blanks it all.
    MoveRows(top, top + count, bottom + 1 - top - count);
    FillRows(bottom + 1 - count, bottom, BlankCell());
    return count;
}

int ShiftRowsDown(int top, int bottom, int count) {
    count = std::min(count, bottom + 1 - top);
    MoveRows(top + count, top, bottom + 1 - top - count);
    FillRows(top, top + count - 1, BlankCell());
    return count;
}

// The window stays on its lines until the scroll is applied, and with `holdView` afterwards too.
void ScrollAwayUnderWindow(int count, bool holdView) {
    // Lines are page-relative, so the same text has a lower number once the page has moved on: a
    // window at 0 is at -1 after one line. NewOriginY stays behind unless the view is held, and
    // that difference is the scroll still to be applied.
    Display.WindowOriginY -= count;
    if (holdView) Display.NewOriginY = Display.WindowOriginY;
    ScrollIntoScrollback(count, Modes.ScrollBottom);
    AddScrolledLines(count);
}

// The scroll-back that the window shows moves up together with the rows down to `bottom`.
void ScrollAwayAbove(int bottom, int count) {
    ScrollIntoScrollback(count, bottom);
    AccumulateRegionScroll(Display.WindowOriginY, bottom, count);
}

void ScrollUp(int count, bool holdView) {
    DrawPendingRun();
    count = std::min(count, Buffer.RingLines);
    const int top = Modes.ScrollTop;
    const int bottom = Modes.ScrollBottom;
    if (top > 0) {
        AccumulateRegionScroll(top, bottom, ShiftRowsUp(top, bottom, count));
    } else if (bottom == Display.ScreenRows - 1 || holdView) {
        ScrollAwayUnderWindow(count, holdView);
    } else {
        ScrollAwayAbove(bottom, count);
    }
}

void RedrawFromCursorLine(int bottom) {
    DrawCellRect({0, Display.CursorLine, LastColumn(), bottom});
}

}  // namespace

void LineFeedScroll(int count) {
    if (count < 1 || !CursorInScrollRegion()) return;
    // The view is held only while it is away from the page's top row, so that output does not pull
    // a reader out of the scroll-back.
    ScrollUp(count, Settings.ScrollOnOutputRule && Display.NewOriginY != 0);
}

void ScrollRegionUp(int count) {
    if (count >= 1) ScrollUp(count, false);
}

void ScrollRegionDown(int count) {
    if (count < 1) return;
    DrawPendingRun();
    count = ShiftRowsDown(Modes.ScrollTop, Modes.ScrollBottom, count);
    // Negative, because a positive region scroll is up.
    AccumulateRegionScroll(Modes.ScrollTop, Modes.ScrollBottom, -count);
}

void ReverseIndex() {
    if (Display.CursorLine == Modes.ScrollTop) {
        ScrollRegionDown(1);
    } else if (Display.CursorLine > 0) {
        // Above the region the cursor still moves up, but at row 0 it stays and nothing scrolls.
        MoveCursor(Display.CursorColumn, Display.CursorLine - 1);
    }
}

void ScrollPageIntoScrollback() {
    if (CursorInStatusLine()) return LineFeedScroll(1);
    DrawPendingRun();
    ScrollAwayAbove(LastMainRow(), MainRows());
}

void InsertLines(int count, int bottom) {
    FlushScreenUpdates();
    count = ShiftRowsDown(Display.CursorLine, bottom, count);
    // The cells have moved by now, so where the screen cannot be scrolled the rows are simply
    // drawn again from them.
    if (!ScrollLinesDownOnScreen(count, bottom)) RedrawFromCursorLine(bottom);
}

void DeleteLines(int count, int bottom) {
    FlushScreenUpdates();
    count = ShiftRowsUp(Display.CursorLine, bottom, count);
    if (!ScrollLinesUpOnScreen(count, bottom)) RedrawFromCursorLine(bottom);
}

}  // namespace velm
