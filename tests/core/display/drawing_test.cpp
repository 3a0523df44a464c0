/*
 * Checks the pixels that cell drawing leaves for colours, erasing, selection, line glyphs, fonts
 * and Chinese text. A test feeds escape sequences to an open window, captures cells and counts
 * colours or compares them with cells drawn another way. Lines and columns count from 0 in
 * captures but from 1 in the sequences. Settings are changed before Open, since the window and its
 * fonts are made from them.
 */
#include "core/engine/seam/drawing.h"
#include "core/display/fonts.h"
#include "core/display/window_state.h"
#include "core/engine/selection/selection.h"
#include "tests/core/window_fixture.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr Color kLightRed = Rgb(255, 85, 85);

class DrawingTest : public WindowTest {
protected:
    // Meant for white backgrounds only, as any other colour counts as ink.
    static bool HasInk(int column, int line) {
        const Picture cell = CaptureCells(column, line);
        return cell.Count(kWhite) < cell.Width * cell.Height;
    }
};

TEST_F(DrawingTest, RenditionsGiveTheirColors) {
    // A plain 31 gives the lighter red and 1;31 the darker one, while blinking text has a pair of
    // colours of its own.
    const struct {
        std::string Rendition;
        Color Text;
        Color Background;
    } cases[] = {
        {"0", kBlack, kWhite},
        {"31", kLightRed, kWhite},
        {"1;31;44", Rgb(187, 0, 0), Rgb(85, 85, 255)},
        {"38;5;196;48;5;232", Rgb(255, 0, 0), Rgb(8, 8, 8)},
        {"5", Rgb(255, 0, 0), Rgb(255, 255, 240)},
        {"7", kWhite, kBlack},
    };
    Open();
    for (const auto& test : cases) {
        // A line glyph is not smoothed, so it has exactly the text's colour.
        Feed("\e[H\e[0;" + test.Rendition + "m\e(0q");
        const Picture cell = CaptureCells(0, 0);
        // The line is one pixel high and as wide as the cell, and all the other rows are
        // background.
        EXPECT_EQ(cell.Count(test.Text), cell.Width) << test.Rendition;
        EXPECT_EQ(cell.Count(test.Background), cell.Width * (cell.Height - 1)) << test.Rendition;
    }
}

TEST_F(DrawingTest, ErasingFillsWithTheCurrentBackgroundWithoutAPaint) {
    Open();
    Receive("\e[3;5H\e[41m\e[J\e[49m\e[5;3H\e[1K");
    EXPECT_EQ(BackgroundAt(3, 2), kWhite);
    EXPECT_EQ(BackgroundAt(4, 2), kLightRed);
    EXPECT_EQ(BackgroundAt(2, 4), kWhite);
    EXPECT_EQ(BackgroundAt(3, 4), kLightRed);
    EXPECT_EQ(BackgroundAt(79, 23), kLightRed);
}

TEST_F(DrawingTest, SelectionReversesCellsAndOutlastsOutput) {
    Open();
    Feed("ab\e[7mc\e[md");
    StartSelection(Display.CellWidth, 0, false);
    // Ends at the left edge of column 3, so b and c are selected.
    ExtendSelection(3 * Display.CellWidth, 0, SelectionUnit::Character);
    FinishSelection();
    Feed("\raa");
    EXPECT_EQ(BackgroundAt(0, 0), kWhite);
    // The new a takes over the selected cell and is reversed like the b before it.
    EXPECT_EQ(BackgroundAt(1, 0), kBlack);
    // Reversed by its rendition and again by the selection, c looks plain.
    EXPECT_EQ(BackgroundAt(2, 0), kWhite);
}

TEST_F(DrawingTest, PaletteChangeAndReverseScreenRecolorWhatIsShown) {
    Open();
    Feed("\e[48;5;20m \e[m");
    Feed("\e]4;20;#123456\a\e[?5h");
    // Reversing the screen swaps the default colours but leaves a background chosen by number.
    EXPECT_EQ(BackgroundAt(0, 0), Rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(BackgroundAt(5, 5), kBlack);
}

TEST_F(DrawingTest, LinesJoinAcrossCells) {
    Open();
    Feed("\e(0lqqk\r\nx  x\r\nmqqj");
    const Picture box = Capture(VisibleAreaOf({0, 0, 3, 2}));
    // Lines run through the middle of a cell. With cells of 8 by 16 the box has its left edge at
    // 3, top at 7, right at 3 + 24 = 27 and bottom at 7 + 32 = 39.
    const int left = (Display.CellWidth - 1) / 2;
    const int top = (Display.CellHeight - 1) / 2;
    const int right = left + 3 * Display.CellWidth;
    const int bottom = top + 2 * Display.CellHeight;
    for (int y = 0; y < box.Height; ++y) {
        for (int x = 0; x < box.Width; ++x) {
            const bool within = x >= left && x <= right && y >= top && y <= bottom;
            const bool edge = x == left || x == right || y == top || y == bottom;
            ASSERT_EQ(box.At(x, y), within && edge ? kBlack : kWhite) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, EverySpecialGlyphIsDrawnAndDiffersFromItsLetter) {
    std::string codes;
    for (char code = '`'; code <= '~'; ++code) codes += code;
    Open();
    Feed(codes + "\r\n\e(0" + codes);
    for (int column = 0; column < std::ssize(codes); ++column) {
        EXPECT_TRUE(HasInk(column, 1)) << codes[column];
        EXPECT_NE(CaptureCells(column, 0), CaptureCells(column, 1)) << codes[column];
    }
}

TEST_F(DrawingTest, UnderlineAndBoldFontsShowInTextChineseAndLines) {
    Settings.FontFlags = {FontFlag::BoldFonts};
    Open();
    for (const std::string text : {"ab", "\xE4\xB8\xAD", "\e(0qq\e(B"}) {
        for (const char* start : {"\e[H\e[m", "\r\n\e[4m", "\r\n\e[0;1m"}) Feed(start + text);
        const int plainPaper = CaptureCells(0, 0, 2).Count(kWhite);
        EXPECT_LT(CaptureCells(0, 1, 2).Count(kWhite), plainPaper) << text;
        EXPECT_LT(CaptureCells(0, 2, 2).Count(kWhite), plainPaper) << text;
    }
}

TEST_F(DrawingTest, ChineseCharacterFillsExactlyTwoCells) {
    Open();
    Feed("\xE5\x9B\xBD x\r\n\xE4\xB8\xAD\r\n   x");
    EXPECT_TRUE(HasInk(0, 0) && HasInk(1, 0));
    EXPECT_FALSE(HasInk(2, 0));
    EXPECT_EQ(CaptureCells(3, 0), CaptureCells(3, 2));
    EXPECT_NE(CaptureCells(0, 0, 2), CaptureCells(0, 1, 2)) << "both are the missing glyph's box";
}

TEST_F(DrawingTest, RawGbkIsShownButAStrayLeadByteLeavesItsNeighborsAlone) {
    Open();
    const std::string rest = "h \xE6\xB5\x8B";
    // The second line has a lead byte with no partner and must look like the question mark above
    // it. The h after it is in the range of GBK trail bytes, yet has to stay a letter. The third
    // line holds the same Chinese character as the first, but in GBK.
    Feed("?" + rest + "\r\n\xB2" + rest + "\r\n?h \xB2\xE2 ");
    EXPECT_EQ(CaptureCells(0, 1, 5), CaptureCells(0, 0, 5));
    EXPECT_EQ(CaptureCells(0, 2, 5), CaptureCells(0, 0, 5));
}

TEST_F(DrawingTest, MissingFaceGivesWayToAFixedWidthOne) {
    Settings.FontFace = "No Such Face";
    Open();
    const ClientDC dc(Terminal());
    const ScopedSelection font(dc.get(), FontFor(DefaultAttribute));
    // These two differ in width in a proportional font.
    for (const char* letter : {"i", "W"}) {
        SIZE size{};
        GetTextExtentPoint32A(dc.get(), letter, 1, &size);
        EXPECT_EQ(size.cx, Display.CellWidth);
    }
}

TEST_F(DrawingTest, AreaBeyondTheCellsHasTheDefaultBackground) {
    Settings.SizeFollowsWindow = false;
    Open();
    Feed("\e[41m\e[J");
    TerminalWindow.ScrollBarUpdateBusy = true;  // Keeps the window from snapping back.
    // Five pixels are less than a cell, so they stay a margin at the right and the bottom, which
    // must not take the red of the cells.
    ResizeClient(Display.ClientWidth + 5, Display.ClientHeight + 5);
    EXPECT_TRUE(MatchesFullRepaint());
    const Picture window = Capture();
    EXPECT_EQ(window.At(window.Width - 1, 0), kWhite);
    EXPECT_EQ(window.At(0, window.Height - 1), kWhite);
}

}  // namespace
}  // namespace velm
