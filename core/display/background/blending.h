// Laying one bitmap over another with a constant opacity.
#pragma once

#include <windows.h>

namespace velm {

using BlendFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                    BLENDFUNCTION);

// Stands in for the system's AlphaBlend, but only for areas of one size that begin at (0, 0).
BOOL WINAPI BlendConstantAlpha(HDC dest, int destX, int destY, int width, int height, HDC source,
                               int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                               BLENDFUNCTION blend);

}  // namespace velm
