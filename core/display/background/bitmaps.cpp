#include "core/display/background/bitmaps.h"

namespace velm {
namespace {

// Half a gigabyte at four bytes each: more than a 32-bit host could spare.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 27;
constexpr int kRowAlignmentBits = 32;
constexpr int kLastSavedState = -1;

}  // namespace

std::optional<SIZE> UsableSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > kMaxPixels / height) return std::nullopt;
    return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

std::int64_t RowLength(std::int64_t width, int bitsPerPixel) {
    const std::int64_t words = (width * bitsPerPixel + kRowAlignmentBits - 1) / kRowAlignmentBits;
    return words * (kRowAlignmentBits / CHAR_BIT);
}

Dib CreateDib(SIZE size, int bitsPerPixel) {
    Dib dib;
    if (!UsableSize(size.cx, size.cy)) return dib;
    BITMAPINFOHEADER& header = dib.Info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = size.cx;
    header.biHeight = size.cy;
    header.biPlanes = 1;
    header.biBitCount = bitsPerPixel;
    header.biCompression = BI_RGB;
    header.biSizeImage = RowLength(size.cx, bitsPerPixel) * size.cy;

    void* bits = nullptr;
    dib.Bitmap.reset(CreateDIBSection(nullptr, &dib.Info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (dib.Bitmap) dib.Bits = {static_cast<Byte*>(bits), header.biSizeImage};
    return dib;
}

UniqueBitmap CreateScreenBitmap(SIZE size) {
    if (!UsableSize(size.cx, size.cy)) return nullptr;
    return UniqueBitmap(CreateCompatibleBitmap(ClientDC(nullptr).get(), size.cx, size.cy));
}

SIZE SizeOf(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void FreeBitmapDC(HDC dc) {
    const UniqueBitmap bitmap(BitmapIn(dc));
    RestoreDC(dc, kLastSavedState);
    DeleteDC(dc);
}

BitmapDC CreateBitmapDC(UniqueBitmap bitmap) {
    if (!bitmap) return nullptr;
    BitmapDC dc(CreateCompatibleDC(nullptr));
    if (dc) {
        SaveDC(dc.get());
        SelectObject(dc.get(), bitmap.release());
    }
    return dc;
}

HBITMAP BitmapIn(HDC dc) {
    return static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
}

void FillWithColor(HDC dc, Color color) {
    FillSolid(dc, RectAt({}, SizeOf(BitmapIn(dc))), color);
}

void CopyPixels(HDC dc, const RECT& area, HDC source, POINT from) {
    BitBlt(dc, area.left, area.top, WidthOf(area), HeightOf(area), source, from.x, from.y, SRCCOPY);
}

// With a brush, because a tiny picture would take a million separate copies.
void TilePixels(HDC dc, const RECT& area, HDC source, POINT origin) {
    const UniqueBrush pattern(CreatePatternBrush(BitmapIn(source)));
    if (!pattern) return;
    POINT previous{};
    SetBrushOrgEx(dc, origin.x, origin.y, &previous);
    FillRect(dc, &area, pattern.get());
    SetBrushOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace velm
