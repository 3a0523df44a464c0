// Smooth scaling of a bitmap.
#pragma once

#include <windows.h>

#include "win32/gdi.h"

namespace velm {

// A new bitmap of 32 bits a pixel; null when it cannot be made. `bitmap` must not be selected into
// a context.
UniqueBitmap ResizeBitmapBilinear(HBITMAP bitmap, SIZE size);

}  // namespace velm
