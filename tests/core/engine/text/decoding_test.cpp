/*
 * Checks how received bytes become screen cells under each language and encoding. Most tests feed
 * one input to a fresh terminal and compare the first row byte by byte, since a double-byte
 * character fills two cells with one byte in each. Shift states, incomplete characters and waiting
 * bases show up as cells that are missing or changed.
 */
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

class DecodingTest : public TerminalTest {
protected:
    struct Case {
        const char* Name;
        std::string Input;
        std::string Cells;  // The bytes of the first row, with a * before each special glyph.
        Configure Settings = nullptr;
    };

    // Reads only up to the cursor, so an input must end on the first row, and a character still
    // held back by the decoder is simply absent.
    void ExpectCells(const std::vector<Case>& cases, const Configure& configure = nullptr) {
        for (const Case& test : cases) {
            Start(configure, test.Settings);
            Feed(test.Input);
            std::string cells;
            for (int column = 0; column < Display.CursorColumn; ++column) {
                const Cell cell = CellAt(column, 0);
                if (cell.Attribute.Bits.Has(CellFlag::SpecialGlyph)) cells += '*';
                cells += static_cast<char>(cell.Character);
            }
            EXPECT_EQ(cells, test.Cells) << test.Name;
        }
    }
};

// Sets the receiving code only. The locale is Japanese for every language given here, and so
// decides the local bytes that UTF-8 text becomes.
Configure Receiving(Language language, KanjiCode code) {
    return [=](TerminalSettings& settings) {
        settings.Language = language;
        settings.KanjiCodeReceive = code;
        settings.Locale = "japanese";
    };
}

TEST_F(DecodingTest, Utf8BecomesTheAnsiCodePage) {
    // A character without a local form becomes one question mark however many bytes it had, or two
    // with QuestionMarkTwice, which keeps the width of a double-byte character. A character whose
    // glyph category is off falls back to its two GBK bytes.
    ExpectCells({
        {"three bytes", "a中", "a\xD6\xD0"},
        {"two bytes", "é", "\xA8\xA6"},
        {"byte-order mark", "a\uFEFFb", "ab"},
        {"no local form", "한", "?"},
        {"four bytes, whose last three would be controls", "😛🎉\U0010FFFFx", "???x"},
        {"two question marks", "한😀", "????",
         [](auto& settings) { settings.QuestionMarkTwice = true; }},
        {"lines, shades and dots as glyphs", "┌─╮│░▒▓•·", "*l*q*k*x*a*a*a*~*~"},
        {"the lowest and highest characters with glyphs", "·⬝", "*~*~"},
        {"glyphs of one category", "┌─·", "*l*q\xA1\xA4",
         [](auto& settings) { settings.SpecialGlyphCategories = {GlyphCategory::BoxDrawing}; }},
        {"no glyphs", "─", "\xA9\xA4",
         [](auto& settings) { settings.SpecialGlyphCategories = {}; }},
    });
}

// As a UTF-8 device counts them.
TEST_F(DecodingTest, BoxLinesTakeOneCell) {
    // The border is drawn in column 41 and the erase starts at column 42. If the line took two
    // cells, the erase would cut it in half. All three shades share one glyph, so they read back
    // as ▒.
    ExpectScreens({
        {"a pane border stays", "\e[1;41H│\e[1;42H\e[K", {At(40, "│")}, {41, 0}},
        {"a box", "┌─┐\r\n│ │\r\n└─┘x", {"┌─┐", "│ │", "└─┘x"}, {4, 2}},
        {"shades and dots", "░▒▓•·x", {"▒▒▒··x"}, {6, 0}},
        {"two cells for other characters", "é←x", {"é←x"}, {5, 0}},
    });
}

TEST_F(DecodingTest, MalformedUtf8IsTakenByteByByte) {
    // The decoder may hold up to two continuation bytes before it decides, so two stray ones show
    // nothing and the third brings out all three. In the last case 0x9B acts as a control once the
    // sequence has failed: the cursor moves two columns, which leaves the two blanks before Z.
    ExpectCells({
        {"a lead before ASCII", "\xC3Z", "\xC3Z"},
        {"two leads", "\xC3\xC3Z", "\xC3\xC3Z"},
        {"cut after two", "\xE4\xB8Z", "\xE4\xB8Z"},
        {"a stray continuation waits", "\xB8\xB8", ""},
        {"three of them", "\xB8\xB8\xB8", "\xB8\xB8\xB8"},
        {"beyond Unicode", "\xF4\xA0\xA0", "\xF4\xA0\xA0"},
        {"cut after three", "\xF0\xA0\xA0中", "\xF0\xA0\xA0\xD6\xD0"},
        {"whose last begins a sequence", "\xF0\xA0\x9B[2CZ", "\xF0\xA0  Z"},
    });
}

TEST_F(DecodingTest, ComposesABaseWithTheMarkAfterIt) {
    // A base is written only when the next character shows whether a mark follows: in "カキx", カ
    // appears with キ, and キ with x. The case that is switched off replaces the table's settings,
    // because a case's own are applied last.
    ExpectCells(
        {
            {"a base waits", "カ", ""},
            {"composed", "カ\u3099", "\x83\x4B"},
            {"two bases, then a letter", "カキx", "\x83\x4A\x83\x4Cx"},
            {"a base, then none", "カ亜", "\x83\x4A\x88\x9F"},
            {"switched off", "カ\u3099", "\x83\x4A\x81\x4A",
             Receiving(Language::Japanese, KanjiCode::Utf8)},
        },
        Receiving(Language::Utf8, KanjiCode::Utf8Composed));
}

TEST_F(DecodingTest, InvokesDesignatedSets) {
    // A single shift covers just the next character, whatever its length in bytes, and controls do
    // not use it up. In the case with controls, the CR returns to column 0, so the shifted q
    // overwrites the a and only "*q" is left. An unknown set leaves the old one in place, yet with
    // DesignatingG0ResetsGl even that attempt brings G0 back.
    ExpectCells({
        {"G0", "\e(0qA\e(Bq", "*qAq"},
        {"G1 holds graphics from the start", "\x0Eq\x0Fq", "*qq"},
        {"single shifts", "\e*0\eNqq\eOq", "*qqq"},
        {"a single shift waits while controls run", "\e*0a\eN\r\x7F\e[1mq", "*q"},
        {"and ends at a character of any length", "\e*0\eNéq\eN中q\eN😀q\eN─q",
         "\xA8\xA6q\xD6\xD0q?q*qq"},
        {"locking shifts", "\e+0\eoq\enq", "*qq"},
        {"unknown sets change nothing", "\e(0\e(Z\e(I\e$Bq", "*q"},
        {"the right half", "\xF1\e~\xF1", "\xF1*q", Receiving(Language::EightBitControls, {})},
        {"designating G0 can invoke it", "\x0E\e)0q\e(Zq", "*qq",
         WithFlag(TerminalFlag::DesignatingG0ResetsGl)},
    });
}

TEST_F(DecodingTest, Japanese) {
    // The ! between lead and trail is written at once while 0x88 waits, so it lands before the
    // kanji. With the flag off the lead is dropped.
    ExpectCells(
        {
            {"kanji and katakana", "\x88\x9F\xB1\xE0\x40z", "\x88\x9F\xB1\xE0\x40z"},
            {"a lead survives", "\x88!\x9F", "!\x88\x9F"},
            {"or does not", "\x88!z", "!z", WithFlag(TerminalFlag::LeadByteSurvives, false)},
        },
        Receiving(Language::Japanese, KanjiCode::ShiftJis));
    // 0x8E introduces one katakana byte. The three-byte character after 0x8F leaves no cell at
    // all, and 0xA0 becomes a blank.
    ExpectCells({{"EUC", "\xB0\xA1\x8E\xB1\x8F\xB0\xA1z\xA0", "\x88\x9F\xB1z "}},
                Receiving(Language::Japanese, KanjiCode::Euc));
    // Some literals are cut in two because a hex escape takes in all hex digits after it: "\x0E"
    // directly followed by 1 would be read as one number.
    ExpectCells(
        {
            {"JIS", "\e$B0!\e(Jz", "\x88\x9Fz"},
            {"katakana three ways",
             "\x0E"
             "1\x0F\xB2\e(I3",
             "\xB1\xB2\xB3"},
            {"single shifts", "\eO0!\eN1z", "\x88\x9F\xB1z"},
            {"they wait while controls run", "\eN\r\e[1m1\eO\x7F\a0!z", "\xB1\x88\x9Fz"},
            {"kanji in G1, until mode 59",
             "\e$)B\x0E"
             "0!\e[?59h0",
             "\x88\x9F"
             "0"},
        },
        Receiving(Language::Japanese, KanjiCode::Jis));
}

TEST_F(DecodingTest, OtherLanguages) {
    // Under CP866 the bytes 0x80 to 0x9F are letters. 0x9B must become Ы, 0xDB in Windows-1251,
    // and not start a control sequence.
    const auto cyrillic = [](TerminalSettings& settings) {
        settings.Language = Language::CodePage;
        settings.CodePageFrom = CodePage::Cp866;
        settings.CodePageTo = CodePage::Windows1251;
    };
    // Without a double-byte code the high bit is dropped from 0xC1, which gives A, but 0xFF stays
    // as it is.
    ExpectCells({
        {"recoded, C1 included", "\x80\x9Bz", "\xC0\xDBz", cyrillic},
        {"without code pages", "\x80\x9B", "\x80\x9B", Receiving(Language::CodePage, {})},
        {"second double-byte family", "\xB0\xA1\xB0Zz", "\xB0\xA1\xB0Zz",
         Receiving(Language::AltDbcs, KanjiCode::ShiftJis)},
        {"the same, single bytes", "\xC1\xFF", "A\xFF", Receiving(Language::AltDbcs, {})},
    });
}

}  // namespace
}  // namespace velm
