/*
 * Checks how text is made ready for pasting and what the device then receives. DeviceSees passes
 * the bytes from PreparePaste through SendTypedText, so the expectations include recoding and line
 * editing on the way out. The bracketed cases rest on one rule: the closing marker may not turn up
 * inside the text.
 */
#include "core/engine/sending/paste_text.h"

#include <random>

#include "core/engine/connection_state.h"
#include "core/engine/sending/send_path.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

using namespace std::string_literals;

const std::string kStart = "\e[200~";
const std::string kEnd = "\e[201~";

std::string Bracketed(const std::string& body) {
    return kStart + body + kEnd;
}

Configure Speaking(Language language) {
    return [=](TerminalSettings& settings) {
        settings.Language = language;
        settings.CodePageFrom = CodePage::Cp866;
        settings.CodePageTo = CodePage::Windows1251;
    };
}

class PasteTextTest : public TerminalTest {
protected:
    std::string DeviceSees(const std::string& text, PasteOptions options) {
        SendTypedText(PreparePaste(text, options).Bytes);
        return Sent();
    }
};

TEST_F(PasteTextTest, LineEndsEscapesAndFraming) {
    const PasteText paste = PreparePaste("ab\r\n\ncd\r\r\n", {.FinalCr = true, .Bracketed = true});
    EXPECT_EQ(paste.Bytes, kStart + "ab\r\ncd\r\r\r" + kEnd);
    // Positions count the 6 bytes of the opening marker: the runs of line ends lie at 8 to 9 and
    // 12 to 14, and the last index of each is kept.
    EXPECT_EQ(paste.LineEnds, (std::deque<std::size_t>{9, 14}));

    // Byte 1 is an escape: the byte after it is sent less one, so B gives A. A NUL ends the text,
    // which leaves the last 1 with nothing to act on, and it goes out as it is.
    EXPECT_EQ(DeviceSees("\1B\1\1\1\2x\1\0ignored"s, {}), "A\0\1x\1"s);
    EXPECT_EQ(DeviceSees("", {.Bracketed = true}), kStart + kEnd);
    EXPECT_EQ(DeviceSees("a" + kEnd, {}), "a" + kEnd);
}

TEST_F(PasteTextTest, TheEndMarkerIsTakenOutOfTheText) {
    // Taking out one marker can close up another: "\e[2\e\e[201~[201~01~" shrinks to
    // "\e[2\e[201~01~", then to "\e[201~", then to nothing. Octal 333 is recoded to 233, the
    // one-byte CSI; after \x81 that byte is the second half of a character and stays.
    const struct {
        const char* Name;
        std::string Text;
        std::string Body;
        velm::Language Language = velm::Language::Utf8;
    } cases[] = {
        {"plain", "a\e[201~b\e[1mc", "ab\e[1mc"},
        {"nested", "a\e[2\e\e[201~[201~01~b", "ab"},
        {"escaped", "a\1\x1C[20\1\x32~b", "ab"},
        {"half a character at the end", "a\xD6", "a"},
        {"half a character before a marker", "a\xD6\e[201~", "a"},
        {"8-bit", "a\233201~b", "ab", Language::EightBitControls},
        {"8-bit as a pair", "a\233201~b", "ab", Language::AltDbcs},
        {"8-bit after recoding", "a\333201~b", "ab", Language::CodePage},
        {"a character that ends in the byte of CSI", "\x81\233201~", "仜201~"},
    };
    for (const auto& test : cases) {
        Start(Speaking(test.Language));
        EXPECT_EQ(DeviceSees(test.Text, {.Bracketed = true}), Bracketed(test.Body)) << test.Name;
    }
}

TEST_F(PasteTextTest, LineEditingCannotJoinUpAMarker) {
    Connection.LineEditMode = true;
    // Were the \b obeyed, it would erase the x and leave a marker.
    EXPECT_EQ(DeviceSees("\x15\e[201x\b~\r", {.Bracketed = true}), kStart + "\e[201x~\r");
}

TEST_F(PasteTextTest, WhateverTheTextTheDeviceSeesOneEndMarker) {
    const Lines pieces{"\e", "[",    "\e[2", "201",  "01~",  "~",
                       "\1", "\x1C", "\xD6", "\x9B", "\r\n", kEnd};
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 random(1);
    for (const Language language :
         {Language::Utf8, Language::AltDbcs, Language::EightBitControls}) {
        Start(Speaking(language));
        for (int round = 0; round < 2000; ++round) {
            std::string text;
            for (int i = 0; i < 10; ++i) text += pieces[random() % pieces.size()];
            const std::string seen = DeviceSees(text, {.Bracketed = true});
            // The first marker found must be the one at the very end.
            ASSERT_EQ(seen.find(kEnd), seen.size() - kEnd.size()) << testing::PrintToString(text);
        }
    }
}

}  // namespace
}  // namespace velm
