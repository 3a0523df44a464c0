/*
 * Scales a bitmap by mixing, for each byte of a result pixel, the four source pixels around the
 * place it maps to. The source is first copied out at 32 bits a pixel, whatever its own depth. One
 * Axis for columns and one for rows turn a result index into two neighbours and a weight. The mix
 * runs along both source rows, then between the two outcomes.
 */
#include "core/display/background/resize.h"

#include <algorithm>
#include <cstdint>

#include "core/display/background/bitmaps.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = kBytesPerPixel * CHAR_BIT;
constexpr int kAlphaByte = 3;
// Positions and weights are in fixed point.
constexpr int kOne = 256;

// Where a column or row of the result lies between two of the source.
struct Between {
    int First = 0;
    int Second = 0;
    int Weight = 0;  // Of the second.

    // The weights add up to kOne, so the outcome stays between the two values: 100 and 200 with
    // Weight 64 give (100 * 192 + 200 * 64) / 256 = 125.
    int Mix(int first, int second) const {
        return (first * (kOne - Weight) + second * Weight) / kOne;
    }
};

class Axis {
public:
    Axis(int sourceLength, int resultLength)
        : step_(std::int64_t{sourceLength} * kOne / resultLength), last_(sourceLength - 1) {}

    // From 2 pixels to 4 the step is 128. Index 3 gives position 384, so First is 1 and Weight
    // 128; Second would be 2, past the end, and is held at 1.
    Between Locate(int index) const {
        const std::int64_t position = step_ * index;
        const int first = static_cast<int>(position / kOne);
        return {first, std::min(first + 1, last_), static_cast<int>(position % kOne)};
    }

private:
    std::int64_t step_;
    int last_;
};

bool HasAlpha(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return description.bmBitsPixel == kBitsPerPixel;
}

Dib ReadPixels(HBITMAP bitmap, SIZE size) {
    Dib pixels = CreateDib(size, kBitsPerPixel);
    if (!pixels.Bitmap || GetDIBits(ClientDC(nullptr).get(), bitmap, 0, size.cy, pixels.Bits.data(),
                                    &pixels.Info, DIB_RGB_COLORS) == 0) {
        return {};
    }
    return pixels;
}

}  // namespace

UniqueBitmap ResizeBitmapBilinear(HBITMAP bitmap, SIZE size) {
    const SIZE sourceSize = SizeOf(bitmap);
    const Dib source = ReadPixels(bitmap, sourceSize);
    Dib result = CreateDib(size, kBitsPerPixel);
    if (!source.Bitmap || !result.Bitmap) return nullptr;

    // Asked of the original, since the copy has 32 bits in any case. A bitmap of another depth has
    // no alpha to mix, and its result is made opaque.
    const bool hasAlpha = HasAlpha(bitmap);
    const Axis columns(sourceSize.cx, size.cx);
    const Axis rows(sourceSize.cy, size.cy);
    auto out = result.Bits.begin();
    for (int y = 0; y < size.cy; ++y) {
        const Between row = rows.Locate(y);
        for (int x = 0; x < size.cx; ++x) {
            const Between column = columns.Locate(x);
            const auto mixAlong = [&](int sourceRow, int byte) {
                // Pixels of four bytes leave no padding at the end of a row.
                const Byte* line = &source.Bits[sourceRow * sourceSize.cx * kBytesPerPixel + byte];
                return column.Mix(line[column.First * kBytesPerPixel],
                                  line[column.Second * kBytesPerPixel]);
            };
            for (int byte = 0; byte < kBytesPerPixel; ++byte) {
                *out++ = byte == kAlphaByte && !hasAlpha
                             ? kOpaque
                             : row.Mix(mixAlong(row.First, byte), mixAlong(row.Second, byte));
            }
        }
    }
    return std::move(result.Bitmap);
}

}  // namespace velm
