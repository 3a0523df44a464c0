/*
 * Opens and closes windows within one process to check what startup sets and what shutdown leaves.
 * Settings, Display and Buffer are globals that outlive a window, so anything not reset shows up
 * in the next one. The last test needs no window and converts characters under two locales.
 */
#include "core/startup.h"

#include "core/display/fonts.h"
#include "core/display/viewport.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/system.h"
#include "tests/core/window_fixture.h"

namespace velm {
namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, SecondWindowStartsCleanAndTheFirstLeavesNothing) {
    Open();
    const Picture fresh = Capture();
    Feed("\e[?5h\e[?25l\e[41m\e[?1049h\e[2$~" + std::string(100, '\n') + "text");
    ScrollVertical(ScrollCommand::Start);
    HFONT font = FontFor(DefaultAttribute);
    Close();
    // GetObjectType gives 0 for a handle that has been deleted.
    EXPECT_EQ(GetObjectType(font), 0U);
    EXPECT_EQ(Buffer.Cells.Text(), nullptr);
    EXPECT_EQ(Display.TerminalHwnd, nullptr);
    EXPECT_EQ(Display.FrameHwnd, nullptr);

    Settings = {};
    Open();
    // Erasing uses the current background, so a red left over from the first window would show.
    Feed("\e[J");
    EXPECT_EQ(Capture(), fresh);
    EXPECT_TRUE(Display.CursorEnabled);
}

TEST_F(StartupTest, AppliesTheMouseCursorAndChecksSavedPositions) {
    const struct {
        int Saved;
        // Up to 20 pixels off the edge is pulled back to 0; anything further out, on either side,
        // gets the system's default place.
        int Corrected;
    } cases[] = {{-21, CW_USEDEFAULT}, {-20, 0}, {30, 30}, {100'000, CW_USEDEFAULT}};
    for (const auto& test : cases) {
        Settings.SecondWindowPosX = test.Saved;
        Settings.SecondWindowPosY = 0;
        Settings.MouseCursorName = "iBeam";
        Open();
        EXPECT_EQ(Settings.SecondWindowPosX, test.Corrected);
        EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(Terminal(), GCLP_HCURSOR)),
                  LoadCursorA(nullptr, IDC_IBEAM));
        Close();
    }
}

TEST(SystemTest, ConvertsCharactersInTheLocalesCodePage) {
    SetRuntimeLocale("japanese");
    EXPECT_EQ(WideToMultibyte(u'中'), 0x9286);
    // The same byte is a whole character in Japanese and a lead byte in Chinese, so the answers
    // must follow the locale.
    EXPECT_EQ(MultibyteToWide(0xB1), u'ｱ');
    EXPECT_EQ(MultibyteToWide(0x8740), u'①') << "a code that the built-in table lacks";
    EXPECT_FALSE(IsLocaleLeadByte(0xB1));

    SetRuntimeLocale("chs");
    EXPECT_EQ(WideToMultibyte(u'中'), 0xD6D0);
    EXPECT_EQ(WideToMultibyte(u'a'), 'a');
    EXPECT_EQ(WideToMultibyte(u'한'), std::nullopt);
    EXPECT_EQ(MultibyteToWide(0xD6D0), u'中');
    EXPECT_TRUE(IsLocaleLeadByte(0xB1));
}

}  // namespace
}  // namespace velm
