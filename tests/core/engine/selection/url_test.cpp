/*
 * Checks which cells get marked as a URL and which text a double click then opens. Show starts a
 * terminal of 20 columns with URL detection on and feeds it output; Marked reads the marks of a
 * row back as text, and DoubleClick tries to open what is at a cell. Some cases change the screen
 * after the URL was written, to see what is still opened.
 */
#include "core/engine/selection/selection.h"
#include "core/engine/selection/url_opening.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

constexpr int kColumns = 20;

class UrlTest : public TerminalTest {
protected:
    void Show(const std::string& output, const Configure& more = nullptr) {
        Start(
            [](TerminalSettings& settings) {
                PageSize(kColumns, 100)(settings);
                settings.UrlDetection = true;
            },
            more);
        Feed(output);
    }

    // The characters of a row that are marked, with blanks for the others.
    static std::string Marked(int row = 0) {
        std::string marked;
        for (int column = 0; column < kColumns; ++column) {
            const Cell cell = CellAt(column, row);
            marked += cell.Attribute.Bits.Has(CellFlag::Url) ? cell.Character : ' ';
        }
        // On a row without marks the search gives npos, and adding 1 wraps to 0, which leaves an
        // empty string.
        return marked.substr(0, marked.find_last_not_of(' ') + 1);
    }

    static bool DoubleClick(CellPosition cell) {
        return OpenUrlAtPoint(cell.Column * kWindowlessCellWidth,
                              cell.Line * kWindowlessCellHeight);
    }
};

TEST_F(UrlTest, IsMarkedFromItsSchemeToItsLastCharacter) {
    // Line glyphs are not text, even where they were sent as the letters of a scheme. Column 13 in
    // the last escape sequence counts from one, so it is cell 12 here.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"xhttps://a/?b=%1 c", " https://a/?b=%1"},
        {"(sftp://a)b", " sftp://a"},
        {"ftp://a mms://b", "ftp://a mms://b"},
        {"news://a中b", "news://a"},
        {"file://a ttp://b", ""},
        {"http://a/c│─·", "http://a/c"},
        {"http://a\e(0x\e(Bb", "http://a"},
        {"\e(0ftp\e(B://a \e(0s\e(Bftp://b", "         ftp://b"},
        {"\e[4h\e[13Gtftp://a", At(12, "tftp://a")},
    };
    for (const auto& [output, marked] : cases) {
        Show(output);
        EXPECT_EQ(Marked(), marked) << output;
    }
}

TEST_F(UrlTest, TheColourAloneMarksButDoesNotOpen) {
    Feed("http://a");
    EXPECT_EQ(Marked(), "");
    Settings.ColorFlags.Set(ColorFlag::UrlPair);
    // Written over the first text, now with the URL colour on; the mark alone does not make a
    // double click open it.
    Feed("\rhttp://a");
    EXPECT_EQ(Marked(), "http://a");
    EXPECT_FALSE(DoubleClick({2, 0}));
}

TEST_F(UrlTest, OnlyTextWithASchemeIsOpened) {
    const std::string longUrl = "http://" + std::string(1500, 'a');
    const struct {
        const char* Name;
        std::string Output;
        CellPosition Click;
        Lines Opened;
    } cases[] = {
        {"in the first cell of the storage", "http://a b", {0, 0}, {"http://a"}},
        {"beside it", "http://a b", {9, 0}, {}},
        {"below the last line", "http://a b", {0, 100}, {}},
        {"wrapped, with a sign", "\e[10Ghttp://a\\b\\cd", {1, 1}, {"http://a\\bcd"}},
        {"too long", longUrl, {3, 70}, {longUrl.substr(0, 1023)}},
        {"scheme overwritten", "http://calc.exe\r       ", {9, 0}, {}},
        {"network path left", "http://\\\\host\\a.exe\r\e[7X", {9, 0}, {}},
        {"scheme deleted", "http://calc.exe\r\e[7P", {2, 0}, {}},
        {"up to a line glyph", "http://a/c│─·", {2, 0}, {"http://a/c"}},
    };
    for (const auto& test : cases) {
        Show(test.Output);
        // Gives the click a selection to drop: it must go when a URL opens and stay when none
        // does.
        SelectLineAt(0);
        const bool opened = DoubleClick(test.Click);
        EXPECT_EQ(Windowless.OpenedUrls, test.Opened) << test.Name;
        EXPECT_EQ(opened, !test.Opened.empty()) << test.Name;
        EXPECT_EQ(Modes.SelectionActive, !opened) << test.Name;
    }
}

TEST_F(UrlTest, GoesOnIntoTheNextLineOnlyWhereTheTextWrapped) {
    const std::string url = "http://example.com/a";
    // The text must fill its row exactly, so that what follows starts in the first cell of the
    // next row after a wrap and after a line end alike.
    ASSERT_EQ(url.size(), kColumns);
    const struct {
        const char* Name;
        std::string Output;
        std::string MarkedBelow;
        std::string Opened;
    } cases[] = {
        {"wrapped", url + "bc d", "bc", url + "bc"},
        {"a prompt on the next line", url + "\r\nroot@box:~#", "", url},
        {"a URL on the next line", url + "\r\nftp://b", "ftp://b", url},
        {"written again after an erase", url + "bc\e[1;5H\e[K://example.com/a\e[2Hxy", "", url},
    };
    // The marks and the opened text must be the same with and without joining.
    for (const bool joinsWrappedLines : {false, true}) {
        for (const auto& test : cases) {
            Show(test.Output, [joinsWrappedLines](TerminalSettings& settings) {
                settings.LineContinuation = joinsWrappedLines;
            });
            const std::string name = test.Name + std::string(joinsWrappedLines ? ", joined" : "");
            EXPECT_EQ(Marked(1), test.MarkedBelow) << name;
            DoubleClick({2, 0});
            EXPECT_EQ(Windowless.OpenedUrls, Lines{test.Opened}) << name;
        }
    }
}

}  // namespace
}  // namespace velm
