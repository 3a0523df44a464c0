/*
 * Pastes from the clipboard or from a string and checks what the in-memory device receives.
 * BeginPaste sets up the paste and PastePump sends it, in one call if it can; a line delay, a slow
 * device or a full echo queue makes it stop early, and timer messages then call for more pumping.
 * The paste is global state: while one is in progress, another cannot begin, and the clipboard may
 * stay open until it ends.
 */
#include "core/input/paste.h"

#include <filesystem>
#include <fstream>

#include "core/engine/selection/selection_copy.h"
#include "core/engine/sending/send_path.h"
#include "core/engine/window_messages.h"
#include "core/input/paste_gate.h"
#include "tests/core/input/clipboard_fixture.h"

namespace velm {
namespace {

using namespace std::string_literals;

// For a string literal the size includes the terminating NUL, which the clipboard's text formats
// require.
template <typename Object>
std::string_view BytesOf(const Object& object) {
    return {reinterpret_cast<const char*>(&object), sizeof object};
}

class PasteTest : public ClipboardTest {
protected:
    PasteTest() { Open(); }

    std::string Paste(PasteOptions options = {}) {
        // Whatever its name suggests, true from PasteNeedsConfirm is what lets the paste begin
        // here.
        if (PasteNeedsConfirm(Terminal(), false)) BeginPaste(Terminal(), options);
        PastePump();
        return Device().TakeOutput();
    }

    // Plays the view, which calls the pump only when the timer fires.
    void RunUntilPasteEnds() {
        const DWORD start = GetTickCount();
        // The unsigned difference stays right when the tick count wraps to zero.
        while (PasteInProgress() && GetTickCount() - start < 60'000) {
            // Takes up pending echo, which makes room for the pump to go on.
            Receive("");
            MSG message{};
            if (!PeekMessageA(&message, Terminal(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
                Sleep(1);
            } else if (message.wParam == IDT_PASTE_DELAY) {
                // A timer repeats until it is killed. Killing it before the pump leaves in place
                // one that the pump sets for its next wait.
                KillTimer(Terminal(), IDT_PASTE_DELAY);
                PastePump();
            }
        }
        EXPECT_FALSE(PasteInProgress());
        Receive("");
    }

    static std::string TextUpToCursor() {
        return CopyRangeToString({}, {Display.CursorColumn, AbsoluteCursorLine()}).value_or("");
    }

    static bool HoldsClipboard() { return GetOpenClipboardWindow() == Terminal(); }
};

TEST_F(PasteTest, TheClipboardGoesThroughTheSendPath) {
    Offer(CF_TEXT, "ab\r\n中文\n\e[201~\0"s);
    // CR LF goes out as a lone CR, a bare LF stays, and the end marker inside the text is dropped,
    // so the host sees just the real one.
    EXPECT_EQ(Paste({.Bracketed = true}), "\e[200~ab\r" + kChineseUtf8 + "\n\e[201~");
    EXPECT_FALSE(PasteInProgress());
    EXPECT_FALSE(HoldsClipboard());
}

TEST_F(PasteTest, ChineseSurvivesAnEnglishKeyboard) {
    const LCID english = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    for (const auto& [format, bytes] :
         {std::pair{CF_UNICODETEXT, BytesOf(L"中文")}, std::pair{CF_TEXT, BytesOf("中文")}}) {
        {
            // The block closes the clipboard before Paste has to open it.
            const Clipboard clipboard(Terminal());
            EmptyClipboard();
            Add(format, bytes);
            // Windows converts between its text formats by this locale, and the English code page
            // has no Chinese. The text survives if it is read in the format that was offered.
            Add(CF_LOCALE, BytesOf(english));
        }
        EXPECT_EQ(Paste(), kChineseUtf8) << "format " << format;
    }
}

TEST_F(PasteTest, NothingStartsWithoutText) {
    Offer(RegisterClipboardFormatA("Not text"), "x");
    EXPECT_FALSE(PasteNeedsConfirm(Terminal(), false));
    Settings.PasteConfirm = false;
    EXPECT_EQ(Paste({.Bracketed = true}), "");
    EXPECT_FALSE(PasteInProgress());
    EXPECT_FALSE(HoldsClipboard());
}

TEST_F(PasteTest, HalfATypedCharacterDoesNotSwallowTheStartMarker) {
    // A lead byte waiting for its second half; the escape of the start marker must not be taken
    // for that half.
    SendTypedText("\xD6");
    Offer(CF_TEXT, "x\0"s);
    EXPECT_EQ(Paste({.FinalCr = true, .Bracketed = true}), "\e[200~x\r\e[201~");
}

TEST_F(PasteTest, TheTimerResumesADelayedPasteEvenAfterFiringEarly) {
    Settings.PasteLineDelay = 50;
    Offer(CF_TEXT, "a\r\nb\r\nc\0"s);
    EXPECT_EQ(Paste(), "a\r");

    // Pumping before the 50 ms are over sends nothing and has to set the timer again, or the loop
    // below would wait in vain.
    KillTimer(Terminal(), IDT_PASTE_DELAY);
    PastePump();
    RunUntilPasteEnds();
    EXPECT_EQ(Device().TakeOutput(), "b\rc");
}

TEST_F(PasteTest, ALongPasteOverASlowLineGoesInTurns) {
    const std::string text(300, 'x');
    Device().OnWrite([] { Sleep(1); });
    BeginPaste(text, {});
    PastePump();
    EXPECT_TRUE(PasteInProgress());
    RunUntilPasteEnds();
    EXPECT_EQ(Device().TakeOutput(), text);
}

TEST_F(PasteTest, AWaitingPasteBlocksAnotherUntilItIsEnded) {
    // An hour, so the delay cannot end during the test.
    Settings.PasteLineDelay = 3'600'000;
    Offer(CF_TEXT, "a\r\nb\0"s);
    EXPECT_EQ(Paste(), "a\r");
    EXPECT_TRUE(HoldsClipboard());
    BeginPaste("other", {});
    EXPECT_EQ(Paste(), "");

    EndPaste();
    // Ending twice must do no harm, and the next paste starts again from the first line.
    EndPaste();
    EXPECT_FALSE(HoldsClipboard());
    EXPECT_EQ(Paste(), "a\r");
}

TEST_F(PasteTest, AnEchoLongerThanItsQueueLosesNothing) {
    std::string text;
    // Ten lines of 3 characters, 90 of 4 and 900 of 5 make 4,890, more than one pump can echo.
    for (int line = 0; line < 1000; ++line) text += std::to_string(line) + "\r\n";
    // Turns on local echo and newline mode, in which each line end is sent as CR LF, so the output
    // equals the text.
    Feed("\e[12l\e[20h");

    for (const bool echoOnly : {false, true}) {
        const std::string before = TextUpToCursor();
        BeginPaste(text, {.Bracketed = echoOnly, .EchoOnly = echoOnly});
        PastePump();
        EXPECT_TRUE(PasteInProgress());
        RunUntilPasteEnds();
        EXPECT_EQ(Device().TakeOutput(), echoOnly ? "" : text);
        EXPECT_EQ(TextUpToCursor(), before + text);
    }
}

TEST_F(PasteTest, WhatCountsAsRisky) {
    const std::filesystem::path list = std::filesystem::temp_directory_path() / "paste_words.txt";
    // The blank first line must not count as a word, since an empty word would match "ls" below.
    // The temporary stream closes the file at the end of the statement.
    std::ofstream(list) << "\nreboot\nrm -rf";
    EXPECT_FALSE(IsRiskyPaste("sudo reboot", false));
    Settings.PasteWordListFile = list.string();

    EXPECT_TRUE(IsRiskyPaste("sudo reboot", false));
    EXPECT_TRUE(IsRiskyPaste("rm -rf /", false));
    EXPECT_TRUE(IsRiskyPaste("ls\n", false));
    EXPECT_TRUE(IsRiskyPaste("ls", true));
    EXPECT_FALSE(IsRiskyPaste("ls", false));
    std::filesystem::remove(list);
}

}  // namespace
}  // namespace velm
