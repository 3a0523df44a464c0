/*
 * Plays mouse gestures against known screen contents and checks what reaches the clipboard. A Spot
 * becomes pixel coordinates, Drag turns a path of them into a press and its moves, FinishSelection
 * is the release, and Copy reads the result. Column bounds in the tables are edges between cells,
 * the end excluded. Later tests look at what becomes of an anchor or a selection when lines scroll
 * out, the size changes or the terminal is reset.
 */
#include "core/engine/selection/selection.h"

#include <climits>
#include <functional>

#include "core/engine/buffer/resize.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/selection/selection_copy.h"
#include "core/engine/selection/selection_state.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

// 中 and 文 as the buffer holds them.
const std::string kZhong = "\xD6\xD0";
const std::string kWen = "\xCE\xC4";

// Columns may be fractions: 2.75 is in the right half of the third cell.
struct Spot {
    double Column;
    int Row;

    // Multiplied before the cast, so the fraction of a cell is still there as pixels.
    int X() const { return static_cast<int>(Column * kWindowlessCellWidth); }
    int Y() const { return Row * kWindowlessCellHeight; }
};

enum class Press { Single, WithAlt, Double, Triple };

struct Gesture {
    const char* Name;
    std::string Output;
    Press Kind;
    std::vector<Spot> Path;  // The press, then the moves.
    // No value means that nothing reaches the clipboard; an empty string means that an empty text
    // does.
    std::optional<std::string> Copied;
    std::vector<CellPosition> Continued = {};
};

class SelectionTest : public TerminalTest {
protected:
    // Stops short of the release, so a test can change the buffer in mid-drag. The unit follows
    // from the press: after a double click the moves go on by words, after a triple click by
    // lines.
    static void Drag(Press press, const std::vector<Spot>& path) {
        const Spot first = path.front();
        SelectionUnit unit = SelectionUnit::Character;
        if (press == Press::Double) {
            SelectWordAt(first.X(), first.Y());
            unit = SelectionUnit::Word;
        } else if (press == Press::Triple) {
            SelectLineAt(first.Y());
            unit = SelectionUnit::Line;
        } else {
            StartSelection(first.X(), first.Y(), press == Press::WithAlt);
        }
        for (std::size_t i = 1; i < path.size(); ++i)
            ExtendSelection(path[i].X(), path[i].Y(), unit);
    }

    static void Select(Press press, const std::vector<Spot>& path) {
        Drag(press, path);
        FinishSelection();
    }

    static std::optional<std::string> Copy(CopyFormat format = CopyFormat::Plain) {
        // Emptied first: otherwise a copy that did nothing would show the text of the one before.
        Windowless.Clipboard.reset();
        CopySelectionToClipboard(format);
        return Windowless.Clipboard;
    }

    // For bytes that the parser would not store.
    static void PutCells(int row, const std::string& bytes) {
        const ScreenBufferLock lock;
        int column = 0;
        for (const Byte byte : bytes) RowAt(row).Put(column++, {byte, {}});
    }

    // Sets the line-continued mark in these cells, and has it count.
    static void MarkContinued(const std::vector<CellPosition>& cells) {
        Settings.LineContinuation = !cells.empty();
        const ScreenBufferLock lock;
        for (const auto [column, row] : cells) RowAt(row).SetFlag(column, CellFlag::LineContinued);
    }

    void ExpectCopies(const std::vector<Gesture>& cases, const Configure& configure = nullptr) {
        for (const Gesture& test : cases) {
            Start(PageSize(12, 4), configure);
            Feed(test.Output);
            MarkContinued(test.Continued);
            Drag(test.Kind, test.Path);
            // Copy is tried in mid-drag and again after the release, and both must agree. Rows
            // that expect nothing are checked after the release alone.
            if (test.Copied) {
                EXPECT_EQ(Copy(), test.Copied) << test.Name << ", before the release";
            }
            FinishSelection();
            EXPECT_EQ(Copy(), test.Copied) << test.Name;
        }
    }
};

using enum Press;

// clang-format off
TEST_F(SelectionTest, DraggingSelectsCharacters) {
    // Edges are rounded to the nearer side of a cell: 1.5 to 5.5 gives columns 2 to 5, "e tw". A
    // double-width character is halved as a whole: 中 lies in columns 1 and 2, so a press at 1.75
    // is in its first half and starts before it, one at 2 starts after it.
    const std::string text = "one two\r\nthree  four\r\nfive";
    // The drag to {99, 99} ends on the empty fourth row, hence the line end after "ive". The one
    // to {11, 0} stops beyond the text of its row and takes in the line end alone.
    ExpectCopies({
        {"a click selects nothing",   text,   Single, {{2.75, 0}},               std::nullopt},
        {"within a line",             text,   Single, {{1, 0}, {5, 0}},          "ne t"},
        {"right halves round up",     text,   Single, {{1.5, 0}, {5.5, 0}},      "e tw"},
        {"downwards",                 text,   Single, {{4, 0}, {7, 1}},          "two\r\nthree"},
        {"upwards",                   text,   Single, {{2, 2}, {4, 0}},          "two\r\nthree  four\r\nfi"},
        {"up and to the right",       text,   Single, {{0, 1}, {11, 0}},         "\r\n"},
        {"a drag is clamped",         text,   Single, {{1, 2}, {99, 99}},        "ive\r\n"},
        {"at the top too",            text,   Single, {{2, 0}, {-9, -9}},        "on"},
        {"a press below the text",    text,   Single, {{2, 4}},                  std::nullopt},
        {"only blanks",               text,   Single, {{5, 1}, {7, 1}},          ""},
        {"first half: before it",     "a中文b", Single, {{1.75, 0}, {3.75, 0}},    kZhong},
        {"second half: after it",     "a中文b", Single, {{2, 0}, {4, 0}},          kWen},
        {"wide in the last columns",  "\e[11G中", Single, {{10, 0}, {12, 0}},     kZhong},
    });
}

TEST_F(SelectionTest, AltDraggingSelectsABox) {
    // Columns 1 to 3 of each row are taken. A double-width character belongs to the box if its
    // first cell does: in the row 中文 the 中 starts in column 0 and drops out, while in x中文 the 文
    // starts in column 3 and is copied whole. The first line is the exception and keeps a
    // character cut at its left edge.
    const std::string text = "abcdef\r\ngh\r\nmnopqr";
    ExpectCopies({
        {"down and right",  text, WithAlt, {{1, 0}, {4, 2}}, "bcd\r\nh\r\nnop"},
        {"up and left",     text, WithAlt, {{4, 2}, {1, 0}}, "bcd\r\nh\r\nnop"},
        {"down and left",   text, WithAlt, {{4, 0}, {1, 2}}, "bcd\r\nh\r\nnop"},
        {"no width",        text, WithAlt, {{1, 0}, {1, 1}}, "\r\n"},
        {"cut characters",  "abcde\r\n中文\r\nx中文\r\nabcde", WithAlt, {{1, 0}, {4, 3}},
                            "bcd\r\n" + kWen + "\r\n" + kZhong + kWen + "\r\nbcd"},
        {"the first line keeps its cut character", "中文\r\n中文\r\nabcd", WithAlt, {{1, 2}, {4, 0}},
                            kZhong + kWen + "\r\n" + kWen + "\r\nbcd"},
    });
}

TEST_F(SelectionTest, DoubleAndTripleClicksSelectWordsAndLines) {
    // The word or line first clicked stays selected whichever way the drag goes. From "cde", a
    // move back to "ab" gives "ab cde", and a move on to "fg" then gives "cde fg".
    const std::string text = "ab cde fg\r\nhijk lm no\r\npq";
    // A click on a delimiter takes the run of that same character, so "===" stops at the commas.
    // Line glyphs are told from the letters they are sent as: a plain q between two drawn bars is
    // a word.
    ExpectCopies({
        {"a path is one word",        "(a/b.c-d_~)",  Double, {{4, 0}},  "a/b.c-d_~"},
        {"one delimiter repeated",    "a,===,b",      Double, {{3, 0}},  "==="},
        {"a whole line of word",      "abcdefghijklmn", Double, {{5, 0}}, "abcdefghijkl"},
        {"double-width characters",   "ab中文cd",      Double, {{5, 0}},  kZhong + kWen},
        {"which end a word",          "ab中文cd",      Double, {{0, 0}},  "ab"},
        {"line glyphs end a word",    "│name│val│",   Double, {{2, 0}},  "name"},
        {"as line drawing does",      "\e(0x\e(Bq\e(0x", Double, {{1, 0}}, "q"},
        {"a run of glyphs, no letter", "──qq",        Double, {{0, 0}},  "\xA9\xA4\xA9\xA4"},
        {"dragged on",                text, Double, {{4, 0}, {8, 0}},            "cde fg"},
        {"dragged back",              text, Double, {{4, 0}, {1, 0}},            "ab cde"},
        {"back, then on",             text, Double, {{4, 0}, {1, 0}, {8, 0}},    "cde fg"},
        {"a blank under the anchor",  "abcd ef\r\nhijkl m", Double, {{5, 0}, {2, 1}}, "ef\r\nhijkl"},
        {"beyond the line above",     text, Double, {{1, 1}, {99, 0}},           "\r\nhijk"},
        {"a line",                    text, Triple, {{4, 1}},                    "hijk lm no"},
        {"lines upwards",             text, Triple, {{4, 1}, {4, 0}},            "ab cde fg\r\nhijk lm no"},
        {"up, then down",             text, Triple, {{4, 1}, {4, 0}, {0, 2}},    "hijk lm no\r\npq"},
    });
    ExpectCopies({{"no delimiters", "x ab中文cd y", Double, {{5, 0}}, "ab" + kZhong + kWen + "cd"}},
                 [](TerminalSettings& settings) { settings.DbcsIsDelimiter = false; });
}

TEST_F(SelectionTest, WrappedLinesAreJoinedWithLineContinuation) {
    const std::string text = "first abcdefghij k\r\nnext";
    // On 12 columns the text breaks after "abcdef". The mark sits in the first cell of the second
    // row and says that it carries on from the row above.
    const std::vector<CellPosition> wrap{{0, 1}};
    // Blanks at the end of a row count as text where the next row continues it, as in "ij  kl".
    // The 中 does not fit into the one column left after k, and the marked filler cell there is
    // left out of the copy.
    ExpectCopies({
        {"a word from its start",   text, Double, {{7, 0}},          "abcdefghij", wrap},
        {"a word from its end",     text, Double, {{1, 1}},          "abcdefghij", wrap},
        {"only wrapped lines join", text, Single, {{6, 0}, {4, 2}},  "abcdefghij k\r\nnext", wrap},
        {"a box is not joined",     text, WithAlt, {{0, 0}, {2, 1}}, "fi\r\ngh", wrap},
        {"a line is not widened",   text, Triple, {{0, 1}},          "ghij k", wrap},
        {"a word up to the edge",   "first abcdef g", Double, {{7, 0}},         "abcdef", wrap},
        {"blanks at the wrap stay", "abcdefghij  kl", Single, {{8, 0}, {2, 1}}, "ij  kl", wrap},
        {"a marked filler does not", "abcdefghijk中", Single, {{9, 0}, {2, 1}}, "jk" + kZhong, {{11, 0}, {0, 1}}},
    });
}
// clang-format on

TEST_F(SelectionTest, AWrappedLineOfOneColumnLosesNothing) {
    Start(PageSize(1, 4));
    Feed("abc");
    MarkContinued({{0, 1}, {0, 2}});
    // From the middle row, the word has to be followed both up and down.
    Select(Double, {{0, 1}});
    EXPECT_EQ(Copy(), "abc");
}

TEST_F(SelectionTest, ShiftClickMovesTheEndAndTheReleaseCopies) {
    Settings.CopyOnSelect = true;
    Feed("one two three");
    Select(Single, {{4, 0}});
    EXPECT_EQ(Windowless.Clipboard, std::nullopt);

    // The edge at column 9 gives columns 4 to 8. Row 24 is below the page of 24 rows: the call
    // still returns true, but the end stays where it was.
    for (const Spot spot : {Spot{9, 0}, Spot{2, 24}}) {
        EXPECT_TRUE(SetSelectionEnd(spot.X(), spot.Y()));
        FinishSelection();
        EXPECT_EQ(Windowless.Clipboard, "two t");
    }
    Windowless.Pasting = true;
    EXPECT_EQ(Copy(), std::nullopt);
}

// A Shift+click that had no anchor would select the scroll-back from its oldest line.
TEST_F(SelectionTest, AShiftClickNeedsAnAnchor) {
    const struct {
        const char* Name;
        std::function<void()> Before;
    } cases[] = {
        {"nothing pressed yet", [] {}},
        {"a selection dropped",
         [] {
             Select(Single, {{1, 0}, {3, 0}});
             ResizeTerminal(13, 4);
         }},
    };
    for (const auto& [name, before] : cases) {
        Start(PageSize(12, 4), [](TerminalSettings& settings) { settings.CopyOnSelect = true; });
        Feed("one two\r\nthree four");
        before();
        // The second case has already copied "ne" on its release.
        Windowless.Clipboard.reset();
        EXPECT_FALSE(SetSelectionEnd(Spot{4, 1}.X(), Spot{4, 1}.Y())) << name;
        FinishSelection();
        EXPECT_FALSE(Modes.SelectionActive) << name;
        EXPECT_EQ(Windowless.Clipboard, std::nullopt) << name;
    }
}

// The selection's text is gone, and the oldest line of the scroll-back is no place to go on from.
TEST_F(SelectionTest, ADropDuringADragEndsIt) {
    const struct {
        const char* Name;
        std::function<void()> Drop;
    } drops[] = {
        {"a resize", [] { ResizeTerminal(10, 3); }},
        {"a reset", [this] { Feed("\ec"); }},
        {"a clear", [] { ResetScreenBuffer(); }},
        {"its lines leave the buffer", [this] { Feed("\n\n\n"); }},
    };
    for (const auto& [name, drop] : drops) {
        Start(PageSize(12, 3), [](TerminalSettings& settings) {
            // With no scroll-back to go to, a line that scrolls off the top is gone: three line
            // feeds on three rows push out both selected lines.
            settings.ScrollbackEnabled = false;
            settings.CopyOnSelect = true;
        });
        Feed("one two\r\nthree four\r\nfive");
        Drag(Single, {{4, 0}, {2, 1}});
        drop();
        // Two different places, because a first move taken for a new anchor would show only when
        // the second selects from it.
        for (const Spot spot : {Spot{2, 2}, Spot{3, 2}}) {
            ExtendSelection(spot.X(), spot.Y(), SelectionUnit::Character);
        }
        FinishSelection();
        EXPECT_FALSE(Modes.SelectionActive) << name;
        EXPECT_EQ(Windowless.Clipboard, std::nullopt) << name;
    }
}

TEST_F(SelectionTest, LineGlyphsAreCopiedAsTheCharactersTheyShow) {
    Feed("\e(0lqk`a~\e(B\r\n└─┘•x");
    Select(Single, {{0, 0}, {6, 1}});
    // ┌─┐◆, ▒ that the code page lacks, ·, then └─┘·x.
    EXPECT_EQ(Copy(),
              "\xA9\xB0\xA9\xA4\xA9\xB4\xA1\xF4?\xA1\xA4\r\n"
              "\xA9\xB8\xA9\xA4\xA9\xBC\xA1\xA4x");
    // Counts cells, not bytes: two cells give four bytes.
    EXPECT_EQ(CopyRangeToString({0, 1}, {2, 1}), "\xA9\xB8\xA9\xA4");
}

// A Shift+click extends from the click's own text.
TEST_F(SelectionTest, AClickStaysOnItsTextWhileOldLinesLeave) {
    Start(PageSize(12, 3), [](TerminalSettings& settings) {
        settings.ScrollbackEnabled = false;
        settings.CopyOnSelect = true;
    });
    Feed("one two\r\nthree four\r\nfive");
    Select(Single, {{4, 1}});
    Feed("\n");
    // The line has moved up to row 0 and the anchor with it, still at column 4: columns 4 to 8 are
    // "e fou".
    EXPECT_TRUE(SetSelectionEnd(Spot{9, 0}.X(), Spot{9, 0}.Y()));
    FinishSelection();
    EXPECT_EQ(Windowless.Clipboard, "e fou");

    Select(Single, {{4, 0}});
    Feed("\n");
    Windowless.Clipboard.reset();
    EXPECT_FALSE(SetSelectionEnd(Spot{2, 1}.X(), Spot{2, 1}.Y())) << "its line has gone";
    FinishSelection();
    EXPECT_EQ(Windowless.Clipboard, std::nullopt);
}

TEST_F(SelectionTest, TabsAndNulsInCells) {
    // The length is given because the constructor would otherwise stop at the first NUL. Leading
    // tabs and the last NUL are left out of the copy, and the NUL inside the text reads as a
    // blank. As a table, that NUL and the two blanks each become one tab.
    PutCells(0, std::string("\t\ta\tb\0c  d\0", 11));
    Select(Triple, {{0, 0}});
    EXPECT_EQ(Copy(), "a\tb c  d");
    EXPECT_EQ(Copy(CopyFormat::Table), "a\tb\tc\td");
}

TEST_F(SelectionTest, ABoxKeepsItsColumnsWhileItsLinesLeaveTheBuffer) {
    Start(PageSize(12, 3), [](TerminalSettings& settings) { settings.ScrollbackEnabled = false; });
    Feed("abcd\r\nefgh\r\nijkl");
    Select(WithAlt, {{2, 0}, {4, 1}});
    Feed("\n");
    // The second row, now at the top, keeps columns 2 and 3; a stream selection would have given
    // "efgh".
    EXPECT_EQ(Copy(), "gh");
    Feed("\n");
    EXPECT_EQ(Copy(), std::nullopt);
}

TEST_F(SelectionTest, ADragRedrawsOnlyWhatChanged) {
    Feed("one two three");
    Drag(Single, {{0, 0}, {4, 0}});
    Windowless.RecordsDrawing = true;
    ExtendSelection(Spot{7, 0}.X(), 0, SelectionUnit::Character);
    // With None as the unit the move draws nothing.
    ExtendSelection(Spot{9, 0}.X(), 0, SelectionUnit::None);
    EXPECT_EQ(Windowless.DrawnRuns, (std::vector<DrawnRun>{{{4, 0}, "two"}}));
}

TEST_F(SelectionTest, ARangeIsCopiedAsAStreamAndClippedToTheBuffer) {
    Start(PageSize(4, 3));
    Feed("abcdef\r\n中");
    MarkContinued({{0, 1}});
    // A box is selected to show that the calls below go by their own range. The wrap mark has no
    // effect on them either: "abcd" and "ef" stay on separate lines.
    Select(WithAlt, {{1, 0}, {2, 2}});

    EXPECT_EQ(CopyRangeToString({2, 0}, {1, 2}), "cd\r\nef\r\n" + kZhong);
    EXPECT_EQ(CopyRangeToString({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}), "abcd\r\nef\r\n" + kZhong);
    EXPECT_EQ(CopyRangeToString({1, 1}, {1, 1}), "");
    EXPECT_EQ(CopyRangeToString({0, 7}, {0, 9}), "");
    // An end before its start gives no value, unlike the empty ranges above, which give an empty
    // text.
    EXPECT_EQ(CopyRangeToString({0, 2}, {3, 1}), std::nullopt);
}

}  // namespace
}  // namespace velm
