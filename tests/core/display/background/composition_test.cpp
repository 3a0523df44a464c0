/*
 * Checks the composite pixel by pixel: how a picture is placed, how layers blend, when a rebuild
 * happens and what freeing leaves behind. The tests set keys and often a window size, then read
 * through Composite or CompositeDC, which rebuild first. StartWithPicture makes the bottom color
 * yellow, so yellow appears where the picture does not reach.
 */
#include "core/display/background/composition.h"

#include "core/display/background/blending.h"
#include "tests/core/display/background/composite_fixture.h"

namespace velm {
namespace {

using Composition = CompositeFixture;

// The system's loader may mix neighbours when it scales, but only inside the picture.
Rows WithoutBlur(Rows rows, const Rows& expected) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // A ? where yellow is expected stays and fails the test, since the picture would have
            // bled beyond its edge.
            if (rows[y][x] == '?' && expected.at(y).at(x) != 'Y') rows[y][x] = expected[y][x];
        }
    }
    return rows;
}

TEST_F(Composition, PlacesAPicture) {
    const struct {
        std::string Pattern;
        Rows Source;
        // Offsets and sizes drop their fraction. Five pixels centered in two start at (2 - 5) / 2
        // = -1, which shows G and B. Autofit makes 1 by 3 into 2 by 6 and cuts a row at top and
        // bottom.
        Rows Expected;
    } cases[] = {
        {"stretch", {"RG", "BW"}, {"RRRGGG", "RRRGGG", "BBBWWW", "BBBWWW"}},
        {"tile", {"RGBW", "KRGB"}, {"RGBWRG", "KRGBKR", "RGBWRG"}},
        {"center", {"RG", "BW"}, {"YYYYY", "YRGYY", "YBWYY", "YYYYY"}},
        {"center", {"RGBWK"}, {"GB"}},
        {"fitwidth", {"RG"}, {"YYYY", "RRGG", "RRGG", "YYYY"}},
        {"fitheight", {"R", "G"}, {"YRRY", "YRRY", "YGGY", "YGGY"}},
        {"autofit", {"R", "G", "B"}, {"RR", "GG", "GG", "BB"}},
        {"autofit", {"RGB"}, {"RGGB", "RGGB"}},
        // The other side rounds to nothing.
        {"fitwidth", {"RRRRR"}, {"YY", "YY"}},
        {"fitheight", {"R", "R", "R"}, {"YY", "YY"}},
    };
    for (const auto& [pattern, source, expected] : cases) {
        for (const bool antiAlias : {true, false}) {
            Place({static_cast<LONG>(expected[0].size()), static_cast<LONG>(expected.size())});
            StartWithPicture(
                Sample(source).AsBmp(),
                "BGDestPattern=" + pattern + (antiAlias ? "" : "\nBGDestAntiAlias=Off"));
            EXPECT_EQ(antiAlias ? WithoutBlur(Composite(), expected) : Composite(), expected)
                << pattern << ", anti-aliasing " << antiAlias;
        }
    }
}

TEST_F(Composition, AFittedPictureKeepsItsShapeThroughResizes) {
    StartWithPicture(Sample(4, 3, 'R').AsBmp(), "BGDestPattern=fitwidth");
    // At width 2 the 4 by 3 picture is only one row high. Fitting that result to width 4 would
    // give two rows and leave yellow, so three red rows prove that the original shape is used.
    Place({2, 2});
    RebuildBackground();
    Place({4, 3});
    EXPECT_EQ(Composite(), (Rows{"RRRR", "RRRR", "RRRR"}));
}

TEST_F(Composition, AFailedReloadShowsTheColorAndKeepsTheOldBitmap) {
    StartWithPicture(Sample(1, 1, 'R').AsBmp());
    std::filesystem::remove("picture.bin");
    EXPECT_EQ(Composite(), allYellow_);
    // The window now has the size of the bitmap loaded at set-up, so no reload is needed to show
    // it.
    Place({1, 1});
    EXPECT_EQ(Composite(), Rows{"R"});
}

TEST_F(Composition, SurvivesEmptyAndHugeSizes) {
    StartWithPicture(Sample(1, 70'000, 'R').AsBmp(), "BGDestPattern=autofit");
    for (const SIZE size : {SIZE{0, 0}, SIZE{0, 5}, SIZE{5, 0}, SIZE{100'000, 100'000}}) {
        Display.ClientWidth = size.cx;
        Display.ClientHeight = size.cy;
        EXPECT_EQ(CompositeDC(), nullptr);
        EXPECT_FALSE(CopyBackground(ClientDC(nullptr).get(), {0, 0, 1, 1}));
    }
    // The fitted height is beyond memory, then beyond 32 bits.
    for (const int width : {1'000, 61'357}) {
        // At width 1'000 the 70'000 rows become 70 million. At 61'357 they become 4'294'990'000,
        // which cut to 32 bits would pass as a modest 22'704.
        Display.ClientWidth = width;
        Display.ClientHeight = 2;
        EXPECT_EQ(ReadRows(CompositeDC(), {0, 0, 4, 2}), allYellow_) << width;
    }
}

TEST_F(Composition, BlendsTheUpperLayersInOrderByEitherRoute) {
    const struct {
        std::string Keys;
        Color BySystem;
        // These values fit (source * alpha + below * (255 - alpha)) / 256, rounded down. In the
        // last case white first gives 254, then red is 254 * 204 / 256 = 202 and blue (255 * 51 +
        // 254 * 204) / 256 = 253. An alpha of 256 acts as its low byte, 0, and a layer at 0 leaves
        // the pixel alone.
        Color ByOwnRoutine;
    } cases[] = {
        {"BGSrc1Alpha=128\nBGSrc2Alpha=0", Rgb(128, 128, 128), Rgb(127, 127, 127)},
        {"BGSrc1Alpha=255\nBGSrc2Alpha=0", kWhite, Rgb(254, 254, 254)},
        {"BGSrc1Alpha=256\nBGSrc2Alpha=256", kBlack, kBlack},
        {"BGSrc2Color=0,0,255\nBGSrc2Alpha=51", Rgb(204, 204, 255), Rgb(202, 202, 253)},
    };
    Place({5, 3});
    for (const auto& [keys, bySystem, byOwnRoutine] : cases) {
        const std::string whiteOverBlack = "BGDestColor=0,0,0\nBGSrc1Type=color\n" + keys;
        Start(whiteOverBlack);
        EXPECT_EQ(GetPixel(CompositeDC(), 4, 0), bySystem) << keys;
        Start(whiteOverBlack + "\nBGUseAlphaBlendAPI=Off");
        EXPECT_EQ(GetPixel(CompositeDC(), 4, 0), byOwnRoutine) << keys;
    }
}

TEST_F(Composition, TheOwnBlendRefusesOffsetsAndScaling) {
    StartWithPicture("");
    const HDC dc = CompositeDC();
    const BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
    EXPECT_FALSE(BlendConstantAlpha(dc, 1, 0, 2, 2, dc, 0, 0, 2, 2, half));
    EXPECT_FALSE(BlendConstantAlpha(dc, 0, 0, 2, 2, dc, 0, 0, 2, 1, half));
    EXPECT_FALSE(BlendConstantAlpha(dc, 0, 0, 0, 2, dc, 0, 0, 0, 2, half));
    EXPECT_EQ(Composite(), allYellow_);
}

TEST_F(Composition, IsRebuiltOnlyWhenSomethingHasChanged) {
    StartWithPicture("");
    // A red pixel planted in the composite survives until a rebuild paints yellow over it.
    const auto rebuiltAfter = [](const auto& change) {
        SetPixel(CompositeDC(), 0, 0, kPureRed);
        change();
        return GetPixel(CompositeDC(), 0, 0) != kPureRed;
    };
    EXPECT_FALSE(rebuiltAfter([] {}));
    EXPECT_TRUE(rebuiltAfter([this] { Place({4, 2}, {1, 0}); }));
    EXPECT_TRUE(rebuiltAfter([this] { Place({4, 3}, {1, 0}); }));
    EXPECT_TRUE(rebuiltAfter([] { Display.CellHeight = 3; }));
    EXPECT_TRUE(rebuiltAfter([] { RebuildBackground(true); }));
    EXPECT_TRUE(rebuiltAfter([] { SetUpBackground(); }));
}

TEST_F(Composition, APlainFillKeepsTheOldCompositeAndFillsBeyondIt) {
    StartWithPicture("");
    // The composite must exist at 4 by 2 before the plain fill is switched on; the two columns
    // added later then come from the brush.
    RebuildBackground();
    Background.BackgroundPlainFill = true;
    Background.PlainFillBrush.reset(CreateSolidBrush(kPureBlue));
    Place({6, 2});

    const BitmapDC target = CreateBitmapDC(CreateScreenBitmap({6, 1}));
    EXPECT_TRUE(DrawRunOverBackground(target.get(), {0, 0, 6, 1}, false, [](HDC, bool) {}));
    EXPECT_EQ(ReadRows(target.get()), Rows{"YYYYBB"});
}

TEST_F(Composition, ARunThatStandsOutOfTheWindowIsDrawnWhereItShows) {
    StartWithPicture(Sample({"KKKK", "RGBY"}).AsBmp());
    const BitmapDC target = CreateBitmapDC(CreateScreenBitmap({4, 2}));
    FillWithColor(target.get(), kWhite);
    // The callback draws in window coordinates although the run starts at -1, so (2, 1) lands in
    // the third column of the second row. The first row is outside the run and stays white.
    DrawRunOverBackground(target.get(), {-1, 1, 5, 2}, false,
                          [](HDC dc, bool) { SetPixel(dc, 2, 1, kBlack); });
    EXPECT_EQ(ReadRows(target.get()), (Rows{"WWWW", "RGKY"}));
}

TEST_F(Composition, FreeingLeavesNoFileAndNoObject) {
    StartWithPicture(Sample(1, 1, 'R').AsBmp());
    RebuildBackground();
    // The raw handles are noted beforehand, so that GetObjectType can tell afterwards, by
    // returning 0, that they no longer name an object.
    std::vector<HGDIOBJ> objects;
    for (const BitmapDC* dc : {&Background.BackgroundComposite, &Background.BackgroundRunDC,
                               &Background.ReverseTextDC, &Layers().BgDest.Dc}) {
        ASSERT_TRUE(dc->get());
        objects.insert(objects.end(), {dc->get(), BitmapIn(dc->get())});
    }
    FreeBackgroundResources();

    for (const HGDIOBJ object : objects) EXPECT_EQ(GetObjectType(object), 0U);
    EXPECT_EQ(ScratchFolder::CountTemporaryFiles(), 0);
    EXPECT_EQ(CompositeDC(), nullptr);
}

}  // namespace
}  // namespace velm
