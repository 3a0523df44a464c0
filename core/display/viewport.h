// Which part of the buffer the window shows, and the user's ways to move it.
#pragma once

#include "core/engine/seam/viewport.h"

namespace velm {

// A page is one cell less than the window, so that something of the old view stays.
enum class ScrollCommand { End = 1, Forward, Back, PageForward, PageBack, Absolute, Start };

// `position` is a scroll bar's, and counts for Absolute only.
void ScrollVertical(ScrollCommand command, int position = 0);
void ScrollHorizontal(ScrollCommand command, int position = 0);

// Scrolls towards a point, in client pixels, that lies outside the window.
void ScrollToShowPoint(int x, int y);

}  // namespace velm
