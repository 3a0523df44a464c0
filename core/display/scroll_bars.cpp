/*
 * Keeps a wanted and a shown state for each bar, and calls Windows only where they differ.
 * NoteScrollPosition updates the wanted state from the display; ShowScrollBars passes it on
 * outside a batch. UpdateScrollBars goes the other way and derives the origin from the noted
 * positions.
 */
#include "core/display/scroll_bars.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/display/output_batch.h"
#include "core/display/window_state.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

struct BarState {
    int Max = 0;
    int Position = 0;

    bool operator==(const BarState&) const = default;
};

struct ScrollBar {
    BarState Wanted;
    std::optional<BarState> Shown;
};

ScrollBar HorizontalBar;
ScrollBar VerticalBar;

int HiddenLines() {
    return std::max(Display.LinesInUse - Display.WindowLines, 0);
}

// A bar with an empty range is hidden, and the first line of scroll-back must not make it appear.
int VerticalMax() {
    return std::max(HiddenLines(), Settings.ScrollbackEnabled ? 1 : 0);
}

void Show(ScrollBar& bar, int which) {
    // Before the first call `Shown` is empty, which equals no state, so the bar is set in any
    // case.
    if (bar.Shown == bar.Wanted) return;
    bar.Shown = bar.Wanted;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMax = bar.Wanted.Max;
    info.nPos = bar.Wanted.Position;
    // Showing or hiding a bar changes the client area, so Windows can send size messages from
    // within the call. The flag is up meanwhile.
    const bool wasBusy = std::exchange(TerminalWindow.ScrollBarUpdateBusy, true);
    SetScrollInfo(Display.TerminalHwnd, which, &info, TRUE);
    TerminalWindow.ScrollBarUpdateBusy = wasBusy;
}

void ShowBoth() {
    Show(HorizontalBar, SB_HORZ);
    Show(VerticalBar, SB_VERT);
}

}  // namespace

void NoteScrollPosition() {
    HorizontalBar.Wanted.Position = Display.WindowOriginX;
    VerticalBar.Wanted = {VerticalMax(), Display.WindowOriginY + Display.PageStart};
}

void ShowScrollBars() {
    if (!InOutputBatch()) ShowBoth();
}

void UpdateScrollBars() {
    HorizontalBar.Wanted.Max = std::max(Display.ScreenColumns - Display.WindowColumns, 0);
    Display.WindowOriginX = std::min(HorizontalBar.Wanted.Position, HorizontalBar.Wanted.Max);
    // Positions count from the oldest line, the origin from the page's start: position 100 with a
    // page start of 120 gives -20.
    Display.WindowOriginY =
        std::min(VerticalBar.Wanted.Position, HiddenLines()) - Display.PageStart;
    Display.NewOriginX = Display.WindowOriginX;
    Display.NewOriginY = Display.WindowOriginY;
    NoteScrollPosition();
    ShowBoth();
}

void ForgetScrollBars() {
    HorizontalBar = {};
    VerticalBar = {};
}

}  // namespace velm
