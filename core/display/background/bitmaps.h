// Off-screen bitmaps, and the memory contexts that hold them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

#include "core/engine/ascii.h"
#include "core/engine/color.h"
#include "win32/gdi.h"

namespace velm {

inline bool operator==(const SIZE& a, const SIZE& b) {
    return a.cx == b.cx && a.cy == b.cy;
}

inline RECT RectAt(POINT corner, SIZE size) {
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

// Where something of `size` stands in the middle of `area`. It may be the larger of the two.
inline RECT CenteredIn(const RECT& area, SIZE size) {
    return RectAt(
        {area.left + (WidthOf(area) - size.cx) / 2, area.top + (HeightOf(area) - size.cy) / 2},
        size);
}

// Nothing when a bitmap of this size would be empty, or too large to hold and to calculate with.
std::optional<SIZE> UsableSize(std::int64_t width, std::int64_t height);

// The bytes in one row of a device-independent bitmap.
std::int64_t RowLength(std::int64_t width, int bitsPerPixel);

// A bottom-up device-independent bitmap, whose pixels can be reached in memory.
struct Dib {
    UniqueBitmap Bitmap;  // Null when it could not be made.
    std::span<Byte> Bits;
    BITMAPINFO Info{};
};
Dib CreateDib(SIZE size, int bitsPerPixel);

UniqueBitmap CreateScreenBitmap(SIZE size);
SIZE SizeOf(HBITMAP bitmap);

// A memory context that owns the bitmap in it. No bitmap gives no context.
void FreeBitmapDC(HDC dc);
using BitmapDC = Owner<HDC, FreeBitmapDC>;
BitmapDC CreateBitmapDC(UniqueBitmap bitmap);
HBITMAP BitmapIn(HDC dc);

void FillWithColor(HDC dc, Color color);
// Copies the piece of `source` that begins at `from` into `area`.
void CopyPixels(HDC dc, const RECT& area, HDC source, POINT from = {});
// Covers `area` with copies of the bitmap in `source`, one of which begins at `origin`.
void TilePixels(HDC dc, const RECT& area, HDC source, POINT origin = {});

}  // namespace velm
