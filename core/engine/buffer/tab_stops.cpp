/*
 * Keeps a sorted list of stop columns, which tabbing searches to find where MoveCursor should go.
 */
#include "core/engine/buffer/tab_stops.h"

#include <algorithm>
#include <vector>

#include "core/engine/buffer/cursor.h"

namespace velm {
namespace {

constexpr int kDefaultSpacing = 8;
constexpr std::size_t kMaxTabStops = 256;

enum TabClear { kAtCursor = 0, kAll = 3 };

std::vector<int> TabStops;  // Ascending.

auto FirstStopFrom(int column) {
    return std::lower_bound(TabStops.begin(), TabStops.end(), column);
}

}  // namespace

void ResetTabStops() {
    TabStops.clear();
    // An 80-column page gets stops 8, 16 and so on to 72; column 0 has none.
    for (int column = kDefaultSpacing; column <= LastColumn(); column += kDefaultSpacing) {
        TabStops.push_back(column);
    }
}

void SetTabStop() {
    const auto next = FirstStopFrom(Display.CursorColumn);
    const bool exists = next != TabStops.end() && *next == Display.CursorColumn;
    if (!exists && TabStops.size() < kMaxTabStops) TabStops.insert(next, Display.CursorColumn);
}

void ClearTabStop(int selector) {
    if (selector == kAtCursor) std::erase(TabStops, Display.CursorColumn);
    if (selector == kAll) TabStops.clear();
}

void ForwardTab(int count, bool wrap) {
    const auto next = FirstStopFrom(Display.CursorColumn + 1);
    // With stops 8, 16 and 24 and the cursor at 8, a count of 2 gives 24, while 3 goes on to the
    // last column.
    if (count <= TabStops.end() - next) return MoveCursor(next[count - 1], Display.CursorLine);
    // Read first, as MoveCursor clears it.
    const bool wasPending = Modes.WrapPending;
    MoveCursor(LastColumn(), Display.CursorLine);
    Modes.WrapPending = Settings.TabNoWrap ? wasPending : wrap;
}

void BackwardTab(int count) {
    const auto next = FirstStopFrom(Display.CursorColumn);
    // From column 10 with stops 8 and 16, a count of 1 gives 8, and 2 gives column 0.
    MoveCursor(count <= next - TabStops.begin() ? next[-count] : 0, Display.CursorLine);
}

}  // namespace velm
