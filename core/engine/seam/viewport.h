// How the engine keeps the window's view of the buffer in step with it. Defined like drawing.h.
#pragma once

namespace velm {

// Moves the pixels of a pending region scroll, then clamps and applies the new origin.
void ApplyPendingScroll();
// The region's top lines have gone into the scroll-back, and WindowOriginY has followed them.
void AddScrolledLines(int count);
// Lines `top` to `bottom` have scrolled up by `count`, or down when it is negative.
void AccumulateRegionScroll(int top, int bottom, int count);

// These move the pixels from the cursor's line to `bottom`. False: the caller must redraw them.
bool ScrollLinesDownOnScreen(int count, int bottom);
bool ScrollLinesUpOnScreen(int count, int bottom);

// Sets the window's size in cells. May resize the window, and so call back into the engine.
void SetWindowCells(int columns, int lines);
void ResetWindowOrigin();
// The buffer was emptied.
void RepaintAllAndScrollBars();

}  // namespace velm
