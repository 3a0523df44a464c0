#include "core/display/background/wallpaper.h"

#include "tests/core/display/background/composite_fixture.h"

namespace velm {
namespace {

using Wallpaper = CompositeFixture;

TEST_F(Wallpaper, IsScaledAsTheDesktopScalesIt) {
    using enum Placement;
    using enum WallpaperKind;
    // The screen is 128 by 96. Style 6 takes the smaller scale: 8 by 24 grows by min(16, 4) to 32
    // by 96. Style 10 takes the larger: 32 by 48 grows by max(4, 2) to 128 by 192. A bitmap file
    // with style 10 keeps its own size and gets Fill instead, and an unlisted style passes through
    // as the mode.
    const struct {
        const char* Style;
        const char* Tiled;
        WallpaperKind Kind;
        SIZE Own;
        SIZE Loaded;
        Placement Mode;
    } cases[] = {
        {"0", "0", AnyPicture, {100, 50}, {100, 50}, Center},
        {"", "", AnyPicture, {100, 50}, {100, 50}, Center},
        {"2", "1", AnyPicture, {100, 50}, {100, 50}, Tile},
        {"2", "0", AnyPicture, {100, 50}, {128, 96}, Stretch},
        // 1.28 is a little less in single precision.
        {"6", "0", AnyPicture, {100, 50}, {128, 63}, Stretch},
        {"6", "0", AnyPicture, {8, 24}, {32, 96}, Stretch},
        {"10", "0", AnyPicture, {48, 24}, {192, 96}, Stretch},
        {"10", "0", AnyPicture, {32, 48}, {128, 192}, Stretch},
        {"22", "0", AnyPicture, {100, 50}, {100, 50}, Placement{22}},
        {"2", "0", BitmapFile, {100, 50}, {128, 96}, Stretch},
        {"10", "0", BitmapFile, {100, 50}, {100, 50}, Fill},
        // Too narrow, and too large: no bitmap, and the mode is left alone.
        {"6", "0", AnyPicture, {1, 200}, {}, AutoFit},
        {"10", "0", AnyPicture, {1, 20'000}, {}, AutoFit},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        WriteTestFile("wall.bmp", Sample(test.Own.cx, test.Own.cy, 'R').AsBmp());
        const DesktopSettings desktop("wall.bmp", test.Style, test.Tiled);
        // No successful case ends with AutoFit, so finding it afterwards means that the mode was
        // not touched.
        BackgroundSource source{.Mode = AutoFit};
        LoadDesktopWallpaper(source, {128, 96}, test.Kind);
        EXPECT_EQ(std::pair(source.Size.cx, source.Size.cy),
                  std::pair(test.Loaded.cx, test.Loaded.cy));
        EXPECT_EQ(source.Mode, test.Mode);
    }
}

TEST_F(Wallpaper, StaysAlignedWithTheDesktopAsTheWindowMoves) {
    WriteTestFile("wall.bmp", Sample({"RGB", "WKY"}).AsBmp());
    const DesktopSettings desktop("wall.bmp", "0", "1");
    Start("BGSrc2Alpha=0");
    Place({4, 2}, {300, 200});
    EXPECT_EQ(Composite(), (Rows{"RGBR", "WKYW"}));
    // One pixel right and down starts at column 1 of the second row, K, and the row below it is
    // the first one again.
    Place({4, 2}, {301, 201});
    EXPECT_EQ(Composite(), (Rows{"KYWK", "GBRG"}));

    // Without this function the picture must still follow the screen: 302 is 2 beyond a multiple
    // of 3, so the row starts with B.
    Background.EnumDisplayMonitorsFn = nullptr;
    Place({4, 2}, {302, 200});
    EXPECT_EQ(Composite(), (Rows{"BRGB", "YWKY"}));
}

TEST_F(Wallpaper, DarkenedByHalfIsTheDefault) {
    WriteTestFile("wall.bmp", Sample({"RR", "RR"}).AsBmp());
    const DesktopSettings desktop("wall.bmp", "0", "1");
    Start("");
    // Half of 255, rounded down.
    EXPECT_EQ(GetPixel(CompositeDC(), 0, 0), Rgb(127, 0, 0));
}

TEST_F(Wallpaper, TheDesktopColorShowsWhereThereIsNone) {
    WriteTestFile("wall.bmp", Sample(8, 8, 'R').AsBmp());
    // No path, a missing file, a path longer than MAX_PATH, and a good file with a style that is
    // not drawn.
    const std::pair<std::string, const char*> cases[] = {
        {"", "2"}, {"missing.bmp", "6"}, {std::string(600, 'x'), "10"}, {"wall.bmp", "22"}};
    // At the middle of the screen, a small picture that was centred after all would be seen.
    Place({4, 2}, {TerminalWindow.ScreenWidthPx / 2, TerminalWindow.ScreenHeightPx / 2});
    for (const auto& [path, style] : cases) {
        const DesktopSettings desktop(path, style);
        // The source's own colour is set to something else, so that it cannot pass for the
        // desktop's.
        Start("BGSrc2Alpha=0\nBGSrc1Color=1,2,3");
        EXPECT_EQ(GetPixel(CompositeDC(), 0, 0), GetSysColor(COLOR_DESKTOP)) << path;
    }
}

TEST_F(Wallpaper, IsCenteredOnEachMonitorOrTiledAcrossThem) {
    WriteTestFile("wall.bmp", Sample({"RGB", "WKR"}).AsBmp());
    // The bitmap's left column is x = -3 on the desktop and its top row y = -1. Centred on the
    // first monitor the picture starts at x = -4, so its first column is cut off and GB remains.
    // Tiled, it counts from the desktop's origin, which puts R in column 3.
    const std::pair<const char*, Rows> cases[] = {
        {"0", {"YYYYYYY", "GBYYRGB", "KRYYWKR"}},
        {"1", {"WKRYYYY", "RGBRGBR", "WKRWKRW"}},
    };
    for (const auto& [tiled, expected] : cases) {
        const DesktopSettings desktop("wall.bmp", "0", tiled);
        BackgroundSource source;
        LoadDesktopWallpaper(source, {5, 2}, WallpaperKind::AnyPicture);
        const BitmapDC dc = CreateBitmapDC(CreateScreenBitmap({7, 3}));
        // The wallpaper has no yellow, so Y marks a pixel that was not painted.
        FillWithColor(dc.get(), Rgb(255, 255, 0));
        // The third monitor lies right of the bitmap and must leave no trace.
        for (const RECT& monitor : {RECT{-5, -1, 0, 3}, RECT{0, 0, 5, 2}, RECT{5, 0, 9, 2}}) {
            PaintWallpaperOnMonitor(monitor, {dc.get(), {-3, -1, 4, 2}, source});
        }
        EXPECT_EQ(ReadRows(dc.get()), expected);
    }
}

}  // namespace
}  // namespace velm
