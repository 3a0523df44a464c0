// The page and its scroll-back: one ring of lines, of which the newest are the page.
#pragma once

#include <cassert>
#include <cstdint>

#include "core/engine/buffer/cell_planes.h"
#include "core/engine/display_state.h"

namespace velm {

// Only the engine writes it.
struct ScreenBuffer {
    CellPlanes Cells;  // The start of the storage. Line offsets count from here.
    int LockCount = 0;
    int RingLines = 0;
    int RingBytes = 0;  // The size of each plane.
    int RingTop = 0;    // Ring index of the oldest line.

    CellPlanes CurrentLine;  // The cursor's line.
    int CurrentLineOffset = 0;

    // Cells of the cursor's line that were written but not yet drawn.
    int PendingRunColumn = 0;
    int PendingRunLength = 0;

    CellAttribute BlankAttribute;

    // These let a position in the text be kept across output: an absolute line number plus
    // LinesDropped names the same text for as long as ClearCount stays the same.
    std::int64_t LinesDropped = 0;
    std::uint32_t ClearCount = 0;
};

inline ScreenBuffer Buffer;

// The first allocation for a window, from the settings. False when memory ran out.
[[nodiscard]] bool InitScreenBuffer();

// Replaces the planes by ones for a page of this size, within the limits, and the scroll-back that
// the settings ask for. It keeps the newest lines; the caller then sets the page's rows, to at
// most RingLines. False, with nothing changed, when memory ran out.
[[nodiscard]] bool AllocateScreenBuffer(int columns, int rows);
void FreeScreenBuffer();

// Makes the newest `rows` lines the page, adding unused lines of a new allocation where they lack.
void SetPageRows(int rows);

// Makes all rows above the status line the scroll region.
inline void ResetScrollRegion() {
    Modes.ScrollTop = 0;
    Modes.ScrollBottom = LastMainRow();
}

// Empties the page and the scroll-back.
void ResetScreenBuffer();

// Scrolls rows 0 to `bottom` up by `count`; the top rows go to the scroll-back.
void ScrollIntoScrollback(int count, int bottom);

// Every access to cells runs between the two. They nest, and are no lock between threads.
void LockScreenBuffer();
void UnlockScreenBuffer();

class ScreenBufferLock {
public:
    ScreenBufferLock() { LockScreenBuffer(); }
    ~ScreenBufferLock() { UnlockScreenBuffer(); }
    ScreenBufferLock(const ScreenBufferLock&) = delete;
    ScreenBufferLock& operator=(const ScreenBufferLock&) = delete;
};

inline int LineOffset(int absoluteLine) {
    return (absoluteLine + Buffer.RingTop) % Buffer.RingLines * Display.ScreenColumns;
}

inline int NextLineOffset(int offset) {
    offset += Display.ScreenColumns;
    return offset < Buffer.RingBytes ? offset : 0;
}

inline int PrevLineOffset(int offset) {
    return (offset > 0 ? offset : Buffer.RingBytes) - Display.ScreenColumns;
}

inline CellPlanes LineAt(int absoluteLine) {
    assert(Buffer.LockCount > 0 && absoluteLine >= 0 && absoluteLine < Display.LinesInUse);
    return Buffer.Cells + LineOffset(absoluteLine);
}

inline CellPlanes RowAt(int row) {
    return LineAt(Display.PageStart + row);
}

inline void FillRows(int top, int bottom, Cell cell) {
    for (int row = top; row <= bottom; ++row) FillCells(RowAt(row), Display.ScreenColumns, cell);
}

inline void SetCurrentLine(int absoluteLine) {
    Buffer.CurrentLineOffset = LineOffset(absoluteLine);
    Buffer.CurrentLine = Buffer.Cells + Buffer.CurrentLineOffset;
}

// Sets the attribute that emptied cells take their colours from.
void SetBufferAttribute(CellAttribute attribute);

// An erased cell: the current colours, but no rendition and no protection.
inline Cell BlankCell() {
    CellAttribute attribute = Buffer.BlankAttribute;
    attribute.Bits = {};
    attribute.Second.Clear(SecondFlag::Protected);
    return {' ', attribute};
}

// What is left of half a double-width character.
inline Cell FullBlank() {
    return {' ', Buffer.BlankAttribute};
}

}  // namespace velm
