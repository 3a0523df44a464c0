/*
 * Checks that a tiled picture shows through wherever no glyph or reversed cell lies, and stays in
 * place while text scrolls, windows resize and fonts change. OpenWithPicture writes the tile and
 * the setup file before it opens the window, and Covered then compares captured pixels with what
 * TileAt computes for the same client coordinates. The tile is pure red and green, so text or fill
 * in other colours counts as covering.
 */
#include <string>

#include "core/display/background/background_setup.h"
#include "core/display/background/background_state.h"
#include "core/display/fonts.h"
#include "core/display/window_state.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/selection/selection.h"
#include "tests/core/display/background/pictures.h"
#include "tests/core/window_fixture.h"

namespace velm {
namespace {

// Tiles of a size that no cell is a multiple of, so that a pixel out of place shows.
const Rows kTile = {"RGGGRRG", "GRRGGRR", "RRGRGGG", "GGRRRGR", "GRGGRRR", "RGRRGGR", "GGGRGRR"};

class TextOverPicture : public WindowTest {
protected:
    // The extra keys go last in the setup file, after those for the tile.
    void OpenWithPicture(const std::string& keys = "") {
        WriteTestFile("tile.bmp", Sample(kTile).AsBmp());
        UseBackgroundKeys(kBottomLayerOnly + "BGDestFile=tile.bmp\nBGDestPattern=tile\n" + keys);
        Open();
    }

    // The tile repeats from the client area's top left corner. Pixel (9, 8) is column 2 of row 1
    // in kTile, an R, hence red.
    static Color TileAt(int x, int y) {
        return kTile[y % kTile.size()][x % kTile[0].size()] == 'R' ? kPureRed : kPureGreen;
    }

    // The pixels of these cells that do not show the picture.
    static int Covered(const CellRect& cells) {
        const RECT area = VisibleAreaOf(cells);
        const Picture shown = Capture(area);
        int covered = 0;
        for (int y = 0; y < shown.Height; ++y) {
            for (int x = 0; x < shown.Width; ++x) {
                covered += shown.At(x, y) != TileAt(area.left + x, area.top + y);
            }
        }
        return covered;
    }
    static int Covered(int column, int line) { return Covered({column, line, column, line}); }
    static int CellPixels() { return Display.CellWidth * Display.CellHeight; }

    // The drag ends on the left edge of the cell after the last one, which is not selected: from
    // column 10 with a count of 1, column 11 stays as it was.
    static void Select(int column, int line, int count) {
        const PixelPoint from = CellToPixel(column, line);
        StartSelection(from.X, from.Y, false);
        ExtendSelection(from.X + count * Display.CellWidth, from.Y, SelectionUnit::Character);
        FinishSelection();
    }

private:
    // Made before the test body runs, so the relative name tile.bmp leads into it.
    ScratchFolder folder_;
};

TEST_F(TextOverPicture, OnlyGlyphsAndReversedCellsCoverThePicture) {
    OpenWithPicture();
    Feed("\e[3;5HH\e(0x\e(B中\e[44m \e[0;7m \e[m  ");
    Select(10, 2, 1);

    for (const int column : {4, 5, 6, 7}) {
        EXPECT_GT(Covered(column, 2), 0) << column;
        EXPECT_LT(Covered(column, 2), CellPixels()) << column;
    }
    // A background colour alone gives way to the picture.
    EXPECT_EQ(Covered(8, 2), 0);
    // The reversed space and the selected one next to it are solid black.
    EXPECT_EQ(CaptureCells(9, 2, 2).Count(kBlack), 2 * CellPixels());
    EXPECT_EQ(Covered(11, 2), 0);

    ClearSelection();
    Feed("\e[41m\e[2K");
    EXPECT_EQ(Covered(WindowCells()), 0);
}

TEST_F(TextOverPicture, ReversedTextIsBlendedByEitherRoute) {
    for (const std::string bySystem : {"On", "Off"}) {
        OpenWithPicture("BGReverseTextAlpha=51\nVTReverseBack=0,0,255\nBGUseAlphaBlendAPI=" +
                        bySystem);
        Feed("\e[2;4H\e[7m  ");
        const Picture run = CaptureCells(3, 1, 2);
        // An alpha of 51 is a fifth of 255, so blue over red gives 204 and 51. The other route is
        // expected one lower in each part, which is what dividing by 256 and rounding down gives:
        // 255 * 204 / 256 = 203.
        const Color overRed = bySystem == "On" ? Rgb(204, 0, 51) : Rgb(203, 0, 50);
        const Color overGreen = bySystem == "On" ? Rgb(0, 204, 51) : Rgb(0, 203, 50);
        EXPECT_GT(run.Count(overRed), 0) << bySystem;
        EXPECT_EQ(run.Count(overRed) + run.Count(overGreen), 2 * CellPixels()) << bySystem;
        Close();
    }
}

TEST_F(TextOverPicture, ThePictureStandsStillWhileTheTextScrolls) {
    Settings.Rows = 6;
    OpenWithPicture();
    Feed("one\r\n\e[7mtwo\e[m\r\n三\r\nfour\r\nfive\r\nsix");
    // A new line at the bottom, an inserted line, two deleted ones, a scroll inside margins and a
    // scroll down. Resetting the margins sends the cursor home, which is why the last one scrolls.
    for (const char* output : {"\r\n", "\e[2;1H\e[L", "\e[2M", "\e[2;4r\e[4;1Hx\n\e[r", "\eM"}) {
        Feed(output);
        // The texts are shorter than ten columns, so from column 10 on there is only picture.
        // Pixels moved along with the text would show here as a tile out of step.
        EXPECT_EQ(Covered({10, 0, 20, 5}), 0) << output;
        EXPECT_TRUE(MatchesFullRepaint()) << output;
    }
}

TEST_F(TextOverPicture, OutputThatComesBeforeThePaintIsDrawnOverThePicture) {
    OpenWithPicture();
    // The window is made to believe that it is painted, and over a colour that must not stay.
    const auto drawsLastCellWithoutAPaint = [this] {
        FillSolid(ClientDC(Terminal()).get(), CellArea(), kPureBlue);
        ValidateRect(Terminal(), nullptr);
        // The cursor stops at the last cell and steps back one; the space then draws the last cell
        // but one, and the erase draws the last.
        Receive("\e[999;999H\e[D \e[K");
        const CellRect window = WindowCells();
        return Covered({window.Right - 1, window.Bottom, window.Right, window.Bottom}) == 0;
    };

    SetUpBackground();
    EXPECT_TRUE(drawsLastCellWithoutAPaint());

    const RECT frame = WindowRectOf(Display.FrameHwnd);
    // FALSE asks for no repaint, so the new size has to be noticed by the drawing itself.
    MoveWindow(Display.FrameHwnd, 0, 0, WidthOf(frame) + 50, HeightOf(frame) + 50, FALSE);
    EXPECT_TRUE(drawsLastCellWithoutAPaint());

    Settings.CellExtraHeight = 3;
    CreateTerminalFonts();
    SetWindowCells(Display.WindowColumns, Display.WindowLines);
    EXPECT_TRUE(drawsLastCellWithoutAPaint());
}

TEST_F(TextOverPicture, NothingStaleStaysAfterAResizeAndNothingOutlivesTheWindow) {
    OpenWithPicture();
    Feed("text");
    ResizeClient(0, 0);
    Feed("\r\nmore");
    ResizeClient(20 * Display.CellWidth + 3, 5 * Display.CellHeight + 3);
    EXPECT_TRUE(MatchesFullRepaint());

    const HDC composite = Background.BackgroundComposite.get();
    // Without this the check after Close would also pass for a handle that was never valid.
    ASSERT_NE(GetObjectType(composite), 0U);
    Close();
    EXPECT_EQ(GetObjectType(composite), 0U);
    EXPECT_EQ(ScratchFolder::CountTemporaryFiles(), 0);
}

}  // namespace
}  // namespace velm
