// Cells, client pixels and the way between them.
#pragma once

#include <algorithm>
#include <compare>

#include "core/engine/display_state.h"

namespace velm {

struct PixelPoint {
    int X = 0;
    int Y = 0;
};

// Ordered as text is read.
struct CellPosition {
    int Column = 0;
    int Line = 0;

    bool operator==(const CellPosition&) const = default;
    std::strong_ordering operator<=>(const CellPosition& other) const {
        return Line != other.Line ? Line <=> other.Line : Column <=> other.Column;
    }
};

// Columns and page-relative rows, inclusive.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool IsEmpty() const { return Left > Right || Top > Bottom; }
};

inline CellRect Intersection(const CellRect& a, const CellRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// The cells that the window shows.
inline CellRect WindowCells() {
    return {Display.WindowOriginX, Display.WindowOriginY,
            Display.WindowOriginX + Display.WindowColumns - 1,
            Display.WindowOriginY + Display.WindowLines - 1};
}

// The top-left corner of a cell.
inline PixelPoint CellToPixel(int column, int line) {
    return {(column - Display.WindowOriginX) * Display.CellWidth,
            (line - Display.WindowOriginY) * Display.CellHeight};
}

struct CellHit {
    int Column = 0;
    int Line = 0;
    bool RightHalf = false;
};

// A point less than a cell above or left of the client area still counts as inside.
inline CellHit PixelToCell(int x, int y) {
    return {x / Display.CellWidth + Display.WindowOriginX,
            y / Display.CellHeight + Display.WindowOriginY,
            x % Display.CellWidth >= Display.CellWidth / 2};
}

// Puts the origin at the page's corner without moving a pixel: the caller repaints.
inline void ForgetWindowOrigin() {
    Display.WindowOriginX = Display.NewOriginX = 0;
    Display.WindowOriginY = Display.NewOriginY = 0;
}

// Has the next ApplyPendingScroll bring the cell into the window.
inline void KeepCursorVisible(int column, int line) {
    const auto follow = [](int& origin, int position, int extent) {
        if (position < origin) {
            origin = position;
        } else if (position >= origin + extent) {
            origin = position - extent + 1;
        }
    };
    follow(Display.NewOriginX, column, Display.WindowColumns);
    follow(Display.NewOriginY, line, Display.WindowLines);
}

}  // namespace velm
