#include "framework/toolbar_images.h"

#include <algorithm>
#include <span>

#include "framework/module_state.h"
#include "win32/gdi.h"

// Before version 6 the common controls know no alpha channel. So the soft edges are blended with
// the toolbar's colour here, and what is fully clear is masked.

namespace velm {
namespace {

constexpr int kOpaque = 255;
constexpr int kDisabledOpacity = 110;
constexpr int kBitsPerPixel = 32;
constexpr RGBQUAD kMaskPixel{255, 0, 255, 0};
constexpr COLORREF kMaskColor = RGB(255, 0, 255);

BYTE Blend(int front, int back, int opacity) {
    return static_cast<BYTE>((front * opacity + back * (kOpaque - opacity)) / kOpaque);
}

RGBQUAD OnButtonFace(RGBQUAD pixel) {
    const BYTE opacity = pixel.rgbReserved;
    if (opacity == 0) return kMaskPixel;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return {Blend(pixel.rgbBlue, GetBValue(face), opacity),
            Blend(pixel.rgbGreen, GetGValue(face), opacity),
            Blend(pixel.rgbRed, GetRValue(face), opacity), 0};
}

RGBQUAD GreyedOnButtonFace(RGBQUAD pixel) {
    const auto grey = static_cast<BYTE>((pixel.rgbRed + pixel.rgbGreen + pixel.rgbBlue) / 3);
    return OnButtonFace({grey, grey, grey, Blend(pixel.rgbReserved, 0, kDisabledOpacity)});
}

UniqueImageList LoadImageList(UINT bitmapId, SIZE imageSize, RGBQUAD (*recolor)(RGBQUAD)) {
    const UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(bitmapId),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP format{};
    GetObjectA(bitmap.get(), sizeof format, &format);
    if (format.bmBits == nullptr || format.bmBitsPixel != kBitsPerPixel) return nullptr;

    GdiFlush();
    const std::span pixels(static_cast<RGBQUAD*>(format.bmBits), format.bmWidth * format.bmHeight);
    std::ranges::transform(pixels, pixels.begin(), recolor);

    UniqueImageList list(
        ImageList_Create(imageSize.cx, imageSize.cy, ILC_COLOR24 | ILC_MASK, 0, 1));
    if (list) ImageList_AddMasked(list.get(), bitmap.get(), kMaskColor);
    return list;
}

}  // namespace

ToolBarImages LoadToolBarImages(UINT bitmapId, SIZE imageSize) {
    return {LoadImageList(bitmapId, imageSize, OnButtonFace),
            LoadImageList(bitmapId, imageSize, GreyedOnButtonFace)};
}

}  // namespace velm
