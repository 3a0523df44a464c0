/*
 * Moves the window over the buffer in two steps. A command first changes the wanted origin in
 * Display or adds to a pending count; ApplyPendingScroll then clamps the wanted origin, moves the
 * picture by the difference and brings the scroll bars up to date. Scrolled output is counted and
 * applied in batches, while the user's own commands are applied at once. RepaintAllAndScrollBars
 * drops the counted lines instead, because everything is drawn anew.
 */
#include "core/display/viewport.h"

#include <algorithm>
#include <cstdlib>

#include "core/display/caret.h"
#include "core/display/pixel_scrolling.h"
#include "core/display/scroll_bars.h"
#include "core/engine/geometry.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

// One direction in which the window moves over the buffer.
struct Axis {
    int Origin = 0;
    // A reference into Display, so that the const methods of a temporary Axis still change the
    // shared wanted origin.
    int& NewOrigin;
    int WindowSize = 0;
    int First = 0;  // The limits of the origin.
    int Last = 0;

    // The upper limit is applied last, so Last wins if it is smaller than First.
    void Clamp() const { NewOrigin = std::min(std::max(NewOrigin, First), Last); }

    // The result may lie beyond the limits, as after Back at the very start; ApplyPendingScroll
    // clamps it. Absolute counts from First: with First at -100, position 30 gives origin -70.
    void Scroll(ScrollCommand command, int position) const {
        switch (command) {
            case ScrollCommand::End: NewOrigin = Last; break;
            case ScrollCommand::Forward: NewOrigin = Origin + 1; break;
            case ScrollCommand::Back: NewOrigin = Origin - 1; break;
            case ScrollCommand::PageForward: NewOrigin = Origin + WindowSize - 1; break;
            case ScrollCommand::PageBack: NewOrigin = Origin - WindowSize + 1; break;
            case ScrollCommand::Absolute: NewOrigin = First + position; break;
            case ScrollCommand::Start: NewOrigin = First; break;
        }
    }

    // `offset` counts cells from the window's edge.
    void Reveal(int offset) const {
        if (offset < 0) {
            NewOrigin = Origin + offset;
        } else if (offset >= WindowSize) {
            // With 80 cells in the window, offset 80 is the first one outside and moves the origin
            // by 1, offset 82 by 3.
            NewOrigin += offset - WindowSize + 1;
        }
    }
};

// A screen of 132 columns in a window of 80 gives origins from 0 to 52.
Axis Horizontal() {
    return {Display.WindowOriginX, Display.NewOriginX, Display.WindowColumns, 0,
            Display.ScreenColumns - Display.WindowColumns};
}

// Row 0 is the first line of the page, so the lines kept above it have negative numbers. With
// PageStart 100, 124 lines in use and a window of 24, the origin runs from -100 to 0.
Axis Vertical() {
    return {Display.WindowOriginY, Display.NewOriginY, Display.WindowLines, -Display.PageStart,
            Display.LinesInUse - Display.WindowLines - Display.PageStart};
}

void MoveToNewOrigin() {
    // Old minus new: when the origin goes from 0 to 3, the picture moves by -3. Both differences
    // must be taken before the origin is overwritten.
    const int columns = Display.WindowOriginX - Display.NewOriginX;
    const int lines = Display.WindowOriginY - Display.NewOriginY;
    if (columns == 0 && lines == 0) return;

    Display.WindowOriginX = Display.NewOriginX;
    Display.WindowOriginY = Display.NewOriginY;
    if (Display.RepaintPending) return;
    // Only a move along one axis is handed on as a scroll; a diagonal one repaints.
    if (columns != 0 && lines != 0) {
        InvalidateClient(true);
    } else {
        ScrollOrInvalidate(WindowCells(), columns, lines);
    }
    RepositionCaret();
}

// A batch size of 1 applies each scrolled line at once; a larger one saves drawing during fast
// output.
void CountScrolledLines(int count) {
    Display.PendingScrollLines += count;
    if (Display.PendingScrollLines >= Settings.ScrollBatchLines) ApplyPendingScroll();
}

}  // namespace

// The pending region is moved while the window still has its old origin. Clamping comes before the
// move, so callers may leave any value in the wanted origin.
void ApplyPendingScroll() {
    Display.PendingScrollLines = 0;
    MovePendingRegion();
    Horizontal().Clamp();
    Vertical().Clamp();
    MoveToNewOrigin();
    NoteScrollPosition();
    ShowScrollBars();
}

void AddScrolledLines(int count) {
    // Following the origin moves every line alike. That is wrong for the rows below the region,
    // which have stayed, and for a region whose own scroll is still pending.
    if (Modes.ScrollBottom < Display.ScreenRows - 1 || Display.PendingRegionScroll != 0) {
        InvalidateClient(false);
    }
    CountScrolledLines(count);
}

// Scrolls add up only in the same region and direction. With 2 lines pending, 1 more of the same
// region makes 3, but -1 or other margins first apply what is pending.
void AccumulateRegionScroll(int top, int bottom, int count) {
    const int pending = Display.PendingRegionScroll;
    const bool continuesPending = (pending > 0) == (count > 0) && top == Display.PendingRegionTop &&
                                  bottom == Display.PendingRegionBottom;
    if (pending != 0 && !continuesPending) ApplyPendingScroll();
    Display.PendingRegionTop = top;
    Display.PendingRegionBottom = bottom;
    Display.PendingRegionScroll += count;
    // Lines scrolled either way fill the batch, so the sign is dropped.
    CountScrolledLines(std::abs(count));
}

void ScrollVertical(ScrollCommand command, int position) {
    Vertical().Scroll(command, position);
    ApplyPendingScroll();
}

void ScrollHorizontal(ScrollCommand command, int position) {
    Horizontal().Scroll(command, position);
    ApplyPendingScroll();
}

void ScrollToShowPoint(int x, int y) {
    // Rounds to the nearest edge between cells. With cells 8 pixels wide, x = 643 gives 80, which
    // moves an 80-column window by one.
    Horizontal().Reveal((x + Display.CellWidth / 2) / Display.CellWidth);
    Vertical().Reveal(y / Display.CellHeight);
    ApplyPendingScroll();
}

void ResetWindowOrigin() {
    Display.NewOriginX = 0;
    Display.NewOriginY = 0;
    ApplyPendingScroll();
}

void RepaintAllAndScrollBars() {
    InvalidateClient(false);
    Display.PendingScrollLines = 0;
    Display.PendingRegionScroll = 0;
    NoteScrollPosition();
    // A window taller than the page shrinks to it. SetWindowCells updates the scroll bars itself,
    // so they are shown here only in the other case.
    if (Display.ScreenRows < Display.WindowLines) {
        SetWindowCells(Display.ScreenColumns, Display.ScreenRows);
    } else {
        ShowScrollBars();
    }
    RepositionCaret();
}

}  // namespace velm
