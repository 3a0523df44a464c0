/*
 * Draws every toolbar image onto a known background and judges the pixels that cover it. The
 * checks work on colours alone: each image leaves some background clear, the enabled ones have
 * colour, the disabled ones are grey, and no two are alike.
 */
#include "framework/toolbar_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "resources/resource.h"
#include "win32/gdi.h"

namespace velm {
namespace {

using Pixels = std::vector<COLORREF>;

constexpr SIZE kImageSize{16, 15};
// Far from grey, with channels 249 apart, so background left in by mistake would fail the grey
// check.
constexpr COLORREF kBehind = RGB(1, 200, 250);

// Without those through which the background shows.
Pixels DrawnPixels(const UniqueImageList& list, int index) {
    const ClientDC screen(nullptr);
    const UniqueMemoryDC dc(CreateCompatibleDC(screen.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), kImageSize.cx, kImageSize.cy));
    const ScopedSelection canvas(dc.get(), bitmap.get());
    FillSolid(dc.get(), {0, 0, kImageSize.cx, kImageSize.cy}, kBehind);
    ImageList_Draw(list.get(), index, dc.get(), 0, 0, ILD_TRANSPARENT);
    Pixels pixels;
    for (int y = 0; y < kImageSize.cy; ++y) {
        for (int x = 0; x < kImageSize.cx; ++x) pixels.push_back(GetPixel(dc.get(), x, y));
    }
    // Any pixel of exactly the background colour counts as clear. The rest keep their order but
    // lose their positions.
    std::erase(pixels, kBehind);
    return pixels;
}

// The button face, which soft edges are blended with, may have a slight tint.
bool IsGrey(COLORREF color) {
    const auto [least, most] = std::minmax({GetRValue(color), GetGValue(color), GetBValue(color)});
    // RGB(200, 205, 210) has a spread of 10 and passes as grey.
    return most - least < 16;
}

TEST(ToolBarImagesTest, AreDistinctClearAroundTheirShapeAndGreyWhenDisabled) {
    const ToolBarImages images = LoadToolBarImages(IDR_MAINFRAME, kImageSize);
    ASSERT_EQ(ImageList_GetImageCount(images.Enabled.get()), 3);
    std::set<Pixels> different;
    for (int index = 0; index < 3; ++index) {
        const Pixels enabled = DrawnPixels(images.Enabled, index);
        const Pixels disabled = DrawnPixels(images.Disabled, index);
        // Fewer than all 240 pixels are drawn, so some background shows through.
        EXPECT_LT(std::ssize(enabled), kImageSize.cx * kImageSize.cy) << index;
        EXPECT_FALSE(std::ranges::all_of(enabled, IsGrey)) << index;
        EXPECT_TRUE(std::ranges::all_of(disabled, IsGrey)) << index;
        different.insert({enabled, disabled});
    }
    // Three enabled and three disabled lists; a set drops duplicates, so 6 means that all differ,
    // even an image from its own disabled form.
    EXPECT_EQ(different.size(), 6U);
}

}  // namespace
}  // namespace velm
