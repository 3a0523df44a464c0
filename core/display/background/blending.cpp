#include "core/display/background/blending.h"

#include <algorithm>

#include "core/display/background/bitmaps.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

Dib CreateDib24(SIZE size) {
    constexpr int kBitsPerPixel = 24;
    return CreateDib(size, kBitsPerPixel);
}

}  // namespace

BOOL WINAPI BlendConstantAlpha(HDC dest, int destX, int destY, int width, int height, HDC source,
                               int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                               BLENDFUNCTION blend) {
    if (destX != 0 || destY != 0 || sourceX != 0 || sourceY != 0) return FALSE;
    if (width != sourceWidth || height != sourceHeight) return FALSE;

    Dib below = CreateDib24({width, height});
    Dib above = CreateDib24({width, height});
    const BitmapDC belowDC = CreateBitmapDC(std::move(below.Bitmap));
    const BitmapDC aboveDC = CreateBitmapDC(std::move(above.Bitmap));
    if (!belowDC || !aboveDC) return FALSE;

    const RECT area{0, 0, width, height};
    CopyPixels(belowDC.get(), area, dest);
    CopyPixels(aboveDC.get(), area, source);
    GdiFlush();
    const int alpha = blend.SourceConstantAlpha;
    std::ranges::transform(below.Bits, above.Bits, below.Bits.begin(), [=](Byte under, Byte over) {
        return static_cast<Byte>((under * (kOpaque - alpha) + over * alpha) >> CHAR_BIT);
    });
    CopyPixels(dest, area, belowDC.get());
    return TRUE;
}

}  // namespace velm
