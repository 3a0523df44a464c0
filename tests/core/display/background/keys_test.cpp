/*
 * Checks how the set-up turns keys into settings, colors and layers. Start writes the keys and
 * runs the set-up; the tests then look at the globals it filled, and at the composite where the
 * pixels tell which source was used. A theme's key goes before the setup file's, a layer's own key
 * before the simple one in the same file, and defaults fill the gaps.
 */
#include "core/display/background/keys.h"

#include <set>
#include <tuple>

#include "tests/core/display/background/composite_fixture.h"

namespace velm {
namespace {

using BackgroundKeys = CompositeFixture;

std::string FullPath(const char* path) {
    return std::filesystem::absolute(path).string();
}

// Leaves out Alpha, which the tests compare separately.
auto Described(const BackgroundSource& layer) {
    return std::tuple(layer.Type, layer.Mode, layer.AntiAlias, layer.Color, layer.File);
}

TEST_F(BackgroundKeys, WithoutASetupFileOnlyTheColorsAreSetUp) {
    // Start is avoided here because it would supply keys first.
    SetUpBackground();
    EXPECT_FALSE(TerminalWindow.PictureBackgroundOn);
    EXPECT_EQ(CompositeDC(), nullptr);
    EXPECT_EQ(ScratchFolder::CountTemporaryFiles(), 0);
    EXPECT_EQ(Display.BlinkColors, Settings.BlinkColorPair);
    EXPECT_EQ(Display.ColorPalette[1], Rgb(187, 0, 0));
    EXPECT_TRUE(Settings.BgUseAlphaBlend && Settings.BgFastSizeMove && Settings.BgFlickerlessMove);
    EXPECT_EQ(Settings.BgPluginPath, "plugin");
}

TEST_F(BackgroundKeys, OnlyTheWordOnTurnsItOn) {
    for (const std::string value : {"oN", "1", "yes", "Off", ""}) {
        // Red shows whether the other keys are read: it reaches the palette only while the
        // background is on.
        Start("Red=1,2,3\nBGEnable=" + value);
        const bool on = value == "oN";
        EXPECT_EQ(TerminalWindow.PictureBackgroundOn, on) << value;
        EXPECT_EQ(Display.ColorPalette[1] == Rgb(1, 2, 3), on) << value;
        EXPECT_EQ(ScratchFolder::CountTemporaryFiles(), on ? 3 : 0) << value;
    }
}

TEST_F(BackgroundKeys, AColorIsThreeLowBytes) {
    // Only the low byte counts, so 300 gives 300 - 256 = 44 and -1 gives 255. Reading ends at the
    // first part that is no number, so the 3 after %n is lost. Parts not read become 0, not the
    // white passed as the default, and the 3 behind 400 spaces is not reached either.
    const std::pair<std::string, Color> cases[] = {
        {"255, 0 ,128", Rgb(255, 0, 128)},
        {"300,2", Rgb(44, 2, 0)},
        {"-1,%n,3", Rgb(255, 0, 0)},
        {"1,2," + std::string(400, ' ') + "3", Rgb(1, 2, 0)},
    };
    for (const auto& [value, color] : cases) {
        UseBackgroundKeys("Key=" + value);
        EXPECT_EQ(ReadBgColor("Key", kWhite, Settings.SetupFileName), color) << value;
    }
}

TEST_F(BackgroundKeys, EachLayerHasItsOwnKeys) {
    for (const char* name : {"a%s%n.bmp", "b.bmp"}) WriteTestFile(name, Sample({"R"}).AsBmp());
    // The fade and reverse text tones are given with other values to show that BGSrc2Alpha,
    // BGSrc2Color and BGReverseTextAlpha win. The percent signs in the file name must come through
    // as plain characters.
    Start(
        "BGSrc1Type=PICTURE\nBGSrc1Pattern=fitheight\nBGSrc1AntiAlias=Off\nBGSrc1Alpha=10\n"
        "BGSrc1Color=1,1,1\nBGSrc1File=a%s%n.bmp\n"
        "BGSrc2Type=picture\nBGSrc2Pattern=autofit\nBGSrc2Alpha=20\nBGSrc2Color=2,2,2\n"
        "BGSrc2File=b.*\nBGFadeTone=1\nBGFadeColor=9,9,9\n"
        "BGDestType=photo\nBGDestPattern=center\nBGDestFile=missing.bmp\n"
        "BGReverseTextTone=1\nBGReverseTextAlpha=30");
    EXPECT_EQ(Described(Layers().BgSrc1), std::tuple(SourceType::Picture, Placement::FitHeight,
                                                     false, Rgb(1, 1, 1), FullPath("a%s%n.bmp")));
    EXPECT_EQ(Described(Layers().BgSrc2), std::tuple(SourceType::Picture, Placement::AutoFit, true,
                                                     Rgb(2, 2, 2), FullPath("b.bmp")));
    // The missing file leaves a plain color and an empty path, but the placement is kept.
    EXPECT_EQ(Described(Layers().BgDest),
              std::tuple(SourceType::PlainColor, Placement::Center, true, kWhite, ""));
    EXPECT_EQ(std::tuple(Layers().BgSrc1.Alpha, Layers().BgSrc2.Alpha, Layers().ReverseTextAlpha),
              std::tuple(10, 20, 30));
}

TEST_F(BackgroundKeys, TheSimpleKeysGiveTonesAndThePictureToneNeedsAPicture) {
    const std::string keys =
        "BGPicturePattern=tile\nBGPictureBaseColor=4,5,6\nBGPictureTone=200\nBGFadeTone=250\n"
        "BGFadeColor=7,8,9\nBGReverseTextTone=60\nBGPictureFile=a.bmp";
    // a.bmp does not exist yet, so the picture tone is not applied and the alpha is 255.
    Start(keys);
    EXPECT_EQ(Layers().BgSrc1.Alpha, 255);

    WriteTestFile("a.bmp", Sample({"R"}).AsBmp());
    Start(keys);
    EXPECT_EQ(Described(Layers().BgDest), std::tuple(SourceType::Picture, Placement::Tile, true,
                                                     Rgb(4, 5, 6), FullPath("a.bmp")));
    EXPECT_EQ(Layers().BgSrc2.Color, Rgb(7, 8, 9));
    // The first two tones count against the alpha of the layer above the picture: 255 - 200 = 55
    // and 255 - 250 = 5. The tone for reversed text is taken as it is.
    EXPECT_EQ(std::tuple(Layers().BgSrc1.Alpha, Layers().BgSrc2.Alpha, Layers().ReverseTextAlpha),
              std::tuple(55, 5, 60));
}

TEST_F(BackgroundKeys, AThemeOverridesTheSetupFileAndFindsPicturesBesideItself) {
    WriteTestFile("picture.bmp", Sample({"R"}).AsBmp());
    WriteTestFile("themes/picture.bmp", Sample({"G"}).AsBmp());
    WriteTestFile("themes/green.ini",
                  "[BG]\nBGPictureFile=picture.bmp\nBGPictureTone=255\nFore=1,1,1\n"
                  "DarkBack=2,2,2\nDarkCyan=3,3,3\nVTBack=4,4,4\nVTBlinkFore=5,5,5\n"
                  "VTBoldBack=6,6,6\nVTReverseFore=7,7,7\nURLBack=8,8,8\n");
    const auto before = std::filesystem::current_path();
    Start(
        "BGThemeFile=themes\\*.ini\nBGPictureFile=picture.bmp\nBGFadeTone=255\nFore=9,9,9\n"
        "Yellow=10,10,10\nVTFore=11,11,11");

    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_EQ(Settings.BgThemeFile, "themes\\*.ini");
    // Green can show only if the picture is found in the theme's own folder, since the file of
    // that name in the scratch folder is red. Both tones are 255, so the two upper layers have
    // alpha 0 and hide nothing.
    EXPECT_EQ(Composite(), (Rows{"GGGG", "GGGG"}));
    const auto& palette = Display.ColorPalette;
    // Listed in the order of the theme's keys, whose greys count from 1 to 8. The first entry also
    // shows the theme's Fore beating the 9,9,9 of the setup file.
    const Color greys[] = {palette[7],
                           palette[8],
                           palette[14],
                           Display.VtColors.Back,
                           Display.BlinkColors.Fore,
                           Display.BoldColors.Back,
                           Display.ReverseColors.Fore,
                           Display.UrlColors.Back};
    for (int level = 1; const Color grey : greys) {
        EXPECT_EQ(grey, Rgb(level, level, level));
        ++level;
    }
    // The theme lacks Yellow and VTFore, so they come from the setup file; green is named by
    // neither and keeps its default.
    EXPECT_EQ(palette[3], Rgb(10, 10, 10));
    EXPECT_EQ(Display.VtColors.Fore, Rgb(11, 11, 11));
    EXPECT_EQ(palette[2], Rgb(0, 187, 0));
}

TEST_F(BackgroundKeys, WhatAThemeLacksKeepsTheValueOfTheSetupFile) {
    WriteTestFile("dest.bmp", Sample({"R"}).AsBmp());
    WriteTestFile("source.bmp", Sample({"G"}).AsBmp());
    const auto dest = [](Placement mode, Color color, const std::string& file) {
        return std::tuple(SourceType::Picture, mode, true, color,
                          file.empty() ? "" : FullPath(file.c_str()));
    };
    const struct {
        std::string Setup;
        std::string Theme;
        decltype(dest(Placement::Stretch, kWhite, "")) BgDest;
        // A theme's tone of 200 gives 255 - 200 = 55 over a picture that only the setup file
        // names. Without a picture it gives 255, and not the 10 that the setup file asks for.
        int BgSrc1Alpha;
    } cases[] = {
        {"BGDestColor=1,2,3\nBGDestPattern=tile\nBGDestFile=dest.bmp\nBGSrc1Type=picture\n"
         "BGSrc1File=source.bmp",
         "Fore=1,1,1", dest(Placement::Tile, Rgb(1, 2, 3), "dest.bmp"), 255},
        {"BGSrc1Alpha=10", "Fore=1,1,1", dest(Placement::Stretch, kWhite, ""), 10},
        // A tone is for a picture, and without one the wallpaper covers the bottom layer.
        {"BGDestFile=dest.bmp", "BGPictureTone=200", dest(Placement::Stretch, kWhite, "dest.bmp"),
         55},
        {"BGSrc1Alpha=10", "BGPictureTone=200", dest(Placement::Stretch, kWhite, ""), 255},
    };
    for (int number = 0; const auto& [setup, theme, bgDest, bgSrc1Alpha] : cases) {
        SCOPED_TRACE(testing::Message() << setup << " | " << theme);
        // A new name each time, as for the setup file.
        const std::string themeFile = "theme" + std::to_string(++number) + ".ini";
        WriteTestFile(themeFile, "[BG]\n" + theme + "\n");
        Start(std::string("BGThemeFile=").append(themeFile).append("\n").append(setup));
        EXPECT_EQ(Described(Layers().BgDest), bgDest);
        EXPECT_EQ(Layers().BgSrc1.Alpha, bgSrc1Alpha);
    }
}

TEST_F(BackgroundKeys, APatternPicksAmongFilesButNeverAFolder) {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp/e", "f.txt"})
        WriteTestFile(name, "");
    std::set<std::string> picked;
    // If the draws are even, the chance that 80 turns miss one given file of the three is
    // (2/3)^80, about 8 in 10^15.
    for (int turn = 0; turn < 80; ++turn) {
        std::string target;
        PickRandomMatch("*.bmp", target);
        picked.insert(target);
    }
    EXPECT_EQ(picked, (std::set{FullPath("a.bmp"), FullPath("b.bmp"), FullPath("c.bmp")}));

    // Without a matching file the target must keep what it held; d.bmp matches by name but is a
    // folder.
    for (const char* pattern : {"", "d.bmp", "d.bmp\\", "*.png"}) {
        std::string target = "kept";
        PickRandomMatch(pattern, target);
        EXPECT_EQ(target, "kept") << pattern;
    }
}

TEST_F(BackgroundKeys, OverlongValuesAndABrokenThemeLeaveTheColor) {
    const std::string overlong(5000, 'x');
    Start(kBottomLayerOnly + "BGDestColor=255,255,0\nBGDestFile=" + overlong +
          "\nBGThemeFile=" + overlong + "\nBGSPIPath=" + overlong + "\nBGDestPattern=" + overlong);
    // The 5000 letters are cut to one less than MAX_PATH.
    EXPECT_EQ(Settings.BgPluginPath.size(), 259U);
    EXPECT_EQ(Composite(), allYellow_);

    // The start of a library serves as a theme that is no text, so the yellow upper layer of the
    // setup file must still show.
    WriteTestFile("theme.ini", PluginLibrary().substr(0, 3000));
    Start("BGThemeFile=theme.ini\nBGSrc1Type=color\nBGSrc1Color=255,255,0\nBGSrc2Alpha=0");
    EXPECT_EQ(Composite(), allYellow_);
}

}  // namespace
}  // namespace velm
