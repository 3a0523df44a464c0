// The composite of the three layers, and drawing with it behind the cells.
#pragma once

#include <windows.h>

#include <functional>

namespace velm {

// Composes the picture anew when the client area has moved on the screen or changed its size.
void RebuildBackground(bool force = false);

// The two below draw nothing and give false when there is no picture to draw.

// Shows the picture in `area`, which is in client pixels.
bool CopyBackground(HDC dc, const RECT& area);

// Draws a run's text at its client pixels, with its background colour behind it or not.
using DrawRunText = std::function<void(HDC dc, bool opaque)>;
// Draws a run of cells over the picture, in the font and colours that `dc` holds.
bool DrawRunOverBackground(HDC dc, const RECT& run, bool reversed, const DrawRunText& drawText);

}  // namespace velm
