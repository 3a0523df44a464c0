// Loading one layer, and drawing it at the size of the window.
#pragma once

#include <windows.h>

#include "core/display/background/background_source.h"

namespace velm {

void LoadBackgroundSource(BackgroundSource& source);

// `dc` stands for the cell area. `window` is the client area in screen coordinates.
void DrawBackgroundSource(HDC dc, BackgroundSource& source, const RECT& window);

}  // namespace velm
