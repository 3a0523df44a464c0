/*
 * Checks selecting with the mouse, copying to the real clipboard, and the highlight in the window.
 * Gestures are given in client pixels and pass through StartSelection or a word or line selection,
 * then ExtendSelection and FinishSelection. The selection is global and outlasts a gesture, so a
 * later step can extend what an earlier one left.
 */
#include <random>

#include "core/engine/selection/selection.h"
#include "core/engine/selection/selection_copy.h"
#include "tests/core/input/clipboard_fixture.h"

namespace velm {
namespace {

class CopyTest : public ClipboardTest {
protected:
    static void Drag(CellPosition from, CellPosition to, bool box) {
        const PixelPoint start = CellToPixel(from.Column, from.Line);
        const PixelPoint end = CellToPixel(to.Column, to.Line);
        StartSelection(start.X, start.Y, box);
        ExtendSelection(end.X, end.Y, SelectionUnit::Character);
    }

    static std::optional<std::wstring> ReleaseAndCopy() {
        FinishSelection();
        CopySelectionToClipboard();
        return UnicodeOnClipboard();
    }
};

TEST_F(CopyTest, EachKindOfSelectionBeyondLine32767) {
    Settings.ScrollbackLines = 50'000;
    Open();
    Feed(std::string(40'000, '\n') + "\e[Hone " + kChineseUtf8 + " two\r\nthree four");
    ASSERT_GT(Display.PageStart, 32767);

    const Color unselected = BackgroundAt(2, 1);
    // Dragged backwards, from the second line up to the first. The later end is exclusive: column
    // 5 of "three four" is neither copied nor highlighted.
    Drag({5, 1}, {4, 0}, false);
    EXPECT_EQ(ReleaseAndCopy(), L"中文 two\r\nthree");
    EXPECT_NE(BackgroundAt(2, 1), unselected);
    EXPECT_EQ(BackgroundAt(5, 1), unselected);

    // The box covers columns 2 to 6. 文 fills columns 6 and 7, and although the edge cuts through
    // it, it is copied whole.
    Drag({2, 0}, {7, 1}, true);
    EXPECT_EQ(ReleaseAndCopy(), L"e 中文\r\nree f");
    // Column 5 is the right half of 中, and still the whole word is found.
    SelectWordAt(CellToPixel(5, 0).X, 0);
    EXPECT_EQ(ReleaseAndCopy(), L"中文");
    EXPECT_TRUE(SetSelectionEnd(CellToPixel(11, 0).X, 0));
    EXPECT_EQ(ReleaseAndCopy(), L"中文 tw");
    SelectLineAt(0);
    EXPECT_EQ(ReleaseAndCopy(), L"one 中文 two");

    Drag({20, 0}, {30, 0}, false);
    EXPECT_EQ(ReleaseAndCopy(), std::nullopt) << "blanks empty the clipboard";
}

TEST_F(CopyTest, OneCopyAtATime) {
    Open();
    EXPECT_EQ(BeginCopy(0), nullptr);
    char* block = BeginCopy(2);
    ASSERT_NE(block, nullptr);
    // Refused because the first block is still waiting for FinishCopy.
    EXPECT_EQ(BeginCopy(2), nullptr);
    std::memcpy(block, "x", 2);
    FinishCopy();
    // A second call has nothing to finish and must leave the clipboard alone.
    FinishCopy();
    EXPECT_EQ(UnicodeOnClipboard(), L"x");
}

TEST_F(CopyTest, NoGestureLeavesStaleHighlight) {
    Settings.Columns = 20;
    Settings.Rows = 5;
    Open();
    // Each text is 13 columns wide and the page is 20, so words and double-width characters wrap
    // at different places from row to row.
    for (int i = 0; i < 12; ++i) Feed("ab " + kChineseUtf8 + "  c,,d");

    // The fixed seed repeats the same gestures in every run, so the number in a failure message is
    // enough to find one again.
    std::mt19937 random(1);
    const auto anyPoint = [&random] {
        // Points fall up to 20 pixels outside the client area on each side, as in a drag that
        // leaves the window.
        return PixelPoint{static_cast<int>(random() % (Display.ClientWidth + 40)) - 20,
                          static_cast<int>(random() % (Display.ClientHeight + 40)) - 20};
    };
    PixelPoint press;
    for (int gesture = 0; gesture < 150; ++gesture) {
        // Presses often fall on the same place, which makes selections empty again.
        if (random() % 2 == 0) press = anyPoint();
        SelectionUnit unit = SelectionUnit::Character;
        switch (random() % 5) {
            case 0: StartSelection(press.X, press.Y, false); break;
            case 1: StartSelection(press.X, press.Y, true); break;
            case 2:
                // Without a selection to extend, SetSelectionEnd returns false and the press
                // starts a new one.
                if (!SetSelectionEnd(press.X, press.Y)) StartSelection(press.X, press.Y, false);
                break;
            case 3:
                SelectWordAt(press.X, press.Y);
                unit = SelectionUnit::Word;
                break;
            default: SelectLineAt(press.Y); unit = SelectionUnit::Line;
        }
        for (unsigned moves = random() % 4; moves > 0; --moves) {
            const PixelPoint to = anyPoint();
            ExtendSelection(to.X, to.Y, unit);
        }
        FinishSelection();
        // Painting only what changed must give the same picture as painting everything.
        ASSERT_TRUE(MatchesFullRepaint()) << "gesture " << gesture;
    }
}

TEST_F(CopyTest, ShiftClickOnTheAnchorTakesTheHighlightAway) {
    Open();
    const Picture plain = CaptureCells(0, 1, 10);
    Drag({2, 1}, {8, 1}, false);
    FinishSelection();
    EXPECT_TRUE(SetSelectionEnd(CellToPixel(2, 1).X, CellToPixel(2, 1).Y));
    FinishSelection();
    // Lets the pending repaint happen before the window is captured.
    PumpMessages();
    EXPECT_EQ(CaptureCells(0, 1, 10), plain);
}

}  // namespace
}  // namespace velm
