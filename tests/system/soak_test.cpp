// Whatever the device, the user and the host do, the host survives and the next session works.
#include "tests/system/soak.h"

#include <future>
#include <random>
#include <thread>

#include "core/engine/window_messages.h"
#include "tests/support/byte_streams.h"
#include "tests/system/sequence_noise.h"
#include "tests/system/system_fixture.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// Each repetition takes the parser through colours, an underlined character of three UTF-8 bytes
// and the line-drawing set. `\e[m` and `\e(B` undo them, so the line can follow itself without
// end.
constexpr char kColorfulLine[] = "\e[1;31mred \e[4;44m\xE4\xB8\xAD\e[m \e(0lqk\e(B\r\n";

class Soak : public SessionTest {
protected:
    // Text, a reply, a key and the pixels.
    void ExpectSessionWorks() {
        // Drops what earlier steps made the device hear, so that the comparison below sees the
        // reply and the key alone.
        device.TakeHeard();
        Show("alive\e[6n");
        EXPECT_EQ(host.ReadOutput(), "alive");
        SendToView(WM_CHAR, 'k', 1);
        // "alive" fills columns 1 to 5 of a fresh screen, so the cursor reports row 1, column 6.
        // Anything left over from the last session would move it.
        EXPECT_EQ(device.TakeHeard(), "\e[1;6Rk");

        Show("\e]4;200;rgb:12/34/56\a\e[H\e[48;5;200m     \e[m");
        // Paints at once. Without it the pixel could be read before the blanks in palette colour
        // 200 are drawn.
        UpdateWindow(host.View());
        EXPECT_EQ(GetPixel(ClientDC(host.View()).get(), 2, 2), RGB(0x12, 0x34, 0x56));
    }

    // Frame() still gives the handle of a window that is gone, so IsWindow decides whether a new
    // one is needed. Disconnect comes first so that LastConnection starts without a session,
    // whatever state the test left.
    void ExpectNextSessionWorks() {
        if (!IsWindow(host.Frame())) host.CreateTerminal();
        host.Run(TerminalCommand::Disconnect);
        EXPECT_FALSE(device.InSession());
        host.Run(TerminalCommand::LastConnection);
        ExpectSessionWorks();
    }

    // Endless output, of which the terminal has taken some.
    void Flood() {
        const std::uint64_t before = device.BytesSaid();
        device.Repeat(kColorfulLine);
        // Waits for the count to rise, so that callers act in the middle of output and not before
        // it. A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(host.PumpUntil([&] { return device.BytesSaid() > before; }));
    }

    // Leaves text on the clipboard for the tests that paste. The drag runs from the top left
    // corner to (300, 350), and the release repeats the last position so that it does not change
    // the selection.
    void CopyAScreenful() {
        Show(NumberedLines(1'000'000, 20));
        SendToView(WM_LBUTTONDOWN, 0, MAKELPARAM(0, 0));
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONUP}) {
            SendToView(message, 0, MAKELPARAM(300, 350));
        }
        host.Run(TerminalCommand::Copy);
    }

    // One of the things that a user does while output runs.
    void Meddle() {
        // Gives 0 to limit - 1.
        const auto below = [&](int limit) { return static_cast<int>(random_() % limit); };
        const auto mouse = [&](UINT message) {
            // Drawn in a statement of its own, since the operands in MAKELPARAM have no fixed
            // order of evaluation and the same seed could then give other points. The range, -50
            // to 949, goes past both edges of a window of the usual size.
            const int x = below(1000) - 50;
            SendToView(message, 0, MAKELPARAM(x, below(700) - 50));
        };
        switch (below(10)) {
            case 0: return host.Resize({below(1100), below(800)});
            // SB_ENDSCROLL is 8, so this draws the codes 0 to 7: lines, pages, both thumb
            // messages, top and bottom.
            case 1: SendToView(WM_VSCROLL, below(SB_ENDSCROLL)); return;
            case 2: SendToView(WM_HSCROLL, below(SB_ENDSCROLL)); return;
            // From -1000 to 999, so mostly not a multiple of WHEEL_DELTA.
            case 3: SendToView(WM_MOUSEWHEEL, MAKEWPARAM(0, below(2000) - 1000)); return;
            case 4: return mouse(WM_LBUTTONDOWN);
            case 5: return mouse(WM_LBUTTONDBLCLK);
            case 6: return mouse(WM_LBUTTONUP);
            case 7: return host.Run(TerminalCommand::Copy);
            // Takes 8 and 9, so the mouse moves twice as often as it does any other single thing.
            default: return mouse(WM_MOUSEMOVE);
        }
    }

    // Alternates 2000 bytes of noise with three acts. The short run's 80,000 bytes make 40 pieces
    // and 120 acts, the long run's 4,000,000 make 2000 and 6000.
    void SurviveWhileMeddling(std::string_view noise) {
        constexpr std::size_t kPieceSize = 2000;
        constexpr int kActsPerPiece = 3;
        for (std::size_t start = 0; start < noise.size(); start += kPieceSize) {
            ASSERT_TRUE(host.Show(device, noise.substr(start, kPieceSize)));
            for (int act = 0; act < kActsPerPiece; ++act) Meddle();
        }
        // Meddle may have left the button down or shrunk the window to nothing, and
        // ExpectSessionWorks needs a visible pixel.
        SendToView(WM_LBUTTONUP);
        host.Resize(TestHost::kTerminalSize);
        ExpectNextSessionWorks();
    }

    static std::size_t NoiseSize() { return IsLongSoak() ? 4'000'000 : 80'000; }

private:
    // Has the default seed, so a test performs the same acts on each run and a failure can be
    // repeated.
    std::minstd_rand random_;
};

TEST_F(Soak, RandomBytesWhileTheUserResizesScrollsAndSelects) {
    SurviveWhileMeddling(RandomBytes(NoiseSize()));
}

TEST_F(Soak, RandomSequencesWhileTheUserResizesScrollsAndSelects) {
    SurviveWhileMeddling(RandomSequences(NoiseSize()));
}

TEST_F(Soak, TheDeviceVanishesInMidSequence) {
    // Each string stops inside a sequence or a character (E4 B8 are two bytes of three), or leaves
    // a mode on, such as the alternate screen. The next session must inherit none of it.
    for (const char* cut :
         {"\e", "\e(", "\e[?12;3", "\e]2;tit", "\e]4;1;rgb:\e", "\eP$q", "\eP1|17/6", "\e_",
          "\xE4\xB8", "\eN", "\e[5i", "\e[2$~\e[1$}\e[", "\e[?1049h\e[?5h\e[2h\e["}) {
        SCOPED_TRACE(testing::PrintToString(cut));
        device.Say(cut);
        device.LoseLink();
        ASSERT_TRUE(host.PumpUntil([&] { return !host.User.Boxes().empty(); }));
        // Taking the boxes also empties the list, which the next round's wait and the fixture's
        // TearDown rely on.
        EXPECT_EQ(host.User.TakeBoxes(), Boxes{kLinkLostBox});
        ExpectNextSessionWorks();
    }
}

TEST_F(Soak, TheWindowGoesInMidOutputWithTheMouseHeld) {
    Flood();
    SendToView(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20));
    host.DestroyTerminal();
    EXPECT_FALSE(device.InSession());
    EXPECT_EQ(GetCapture(), nullptr);
    ExpectNextSessionWorks();
}

TEST_F(Soak, TheWindowGoesInMidPaste) {
    CopyAScreenful();
    // Keeps the paste going after Run returns. The view holds the clipboard open for that long,
    // which is how the next assertion can tell.
    device.OnHeard = [](std::string_view) { Sleep(2); };  // A slow line.
    host.Run(TerminalCommand::Paste);
    ASSERT_EQ(GetOpenClipboardWindow(), host.View()) << "the paste is still running";
    host.DestroyTerminal();
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    ExpectNextSessionWorks();
}

TEST_F(Soak, TheWindowGoesInsideLibReadOutput) {
    for (const bool renew : {false, true}) {
        Flood();
        // Only queued here. The action runs when ReadOutput, on this same thread, dispatches
        // messages, and so takes the window away under the running call.
        host.Post([&] {
            host.DestroyTerminal();
            if (renew) host.CreateTerminal();
        });
        // Refused in the second round too, although a new window exists by the time the call
        // returns.
        EXPECT_EQ(host.ReadOutput(), std::nullopt);
        EXPECT_FALSE(device.InSession());
        ExpectNextSessionWorks();
    }
}

// A companion library that pumps messages while it waits lets the host do anything in any call.
TEST_F(Soak, TheSessionEndsInsideACallOfTheCompanionLibrary) {
    // Cause leads the terminal to make Call on the device, and the ending then runs inside that
    // call.
    struct Occasion {
        const char* Name;
        DeviceCall Call;
        std::function<void()> Cause;
    };
    const auto say = [&](const char* bytes) { return [this, bytes] { device.Say(bytes); }; };
    // Captures by value, because the parameters are gone when the cause runs.
    const auto send = [&](UINT message, WPARAM wParam) {
        return [this, message, wParam] { SendToView(message, wParam, 1); };
    };
    const Occasion occasions[] = {
        {"output", DeviceCall::Receive, say("text")},
        {"reply", DeviceCall::Send, say("text\e[6n\r\nmore")},
        {"132 columns", DeviceCall::SetWindowSize, say("text\e[?3hmore")},
        {"resize", DeviceCall::SetWindowSize,
         [&] {
             host.Resize({500, 300});
         }},
        {"login", DeviceCall::SetWindowSize,
         [&] {
             host.Run(TerminalCommand::Disconnect);
             host.Run(TerminalCommand::LastConnection);
         }},
        {"character", DeviceCall::Send, send(WM_CHAR, 'a')},
        {"key", DeviceCall::Send, send(WM_KEYDOWN, VK_UP)},
        {"paste", DeviceCall::Send, [&] { host.Run(TerminalCommand::Paste); }},
        {"command line", DeviceCall::Send, [&] { SendLine("ls"); }},
        {"disconnect", DeviceCall::Disconnect, [&] { host.Run(TerminalCommand::Disconnect); }},
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"disconnected", [&] { host.Run(TerminalCommand::Disconnect); }},
        {"destroyed", [&] { host.DestroyTerminal(); }},
        {"replaced",
         [&] {
             host.DestroyTerminal();
             host.CreateTerminal();
         }},
    };

    CopyAScreenful();
    for (const auto& [name, call, cause] : occasions) {
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE(std::string(name) + ", " + ending);
            // The "resize" occasion needs this: after the ending "disconnected" the window would
            // still be 500 x 300, and the same resize would change nothing. It comes before
            // Interrupt so as not to use up the interruption.
            host.Resize(TestHost::kTerminalSize);
            device.Interrupt(call, end);
            cause();
            // Some causes only queue bytes on the device, so the call comes while the loop runs.
            ASSERT_TRUE(host.PumpUntil([&] { return !device.AwaitsInterruption(); }));
            EXPECT_FALSE(device.InSession());
            EXPECT_EQ(device.Misuses(), 0);
            ExpectNextSessionWorks();
        }
    }
}

TEST_F(Soak, OutputKeepsItsOrderWhenTheCompanionLibraryPumpsMessages) {
    // Polls again from inside the sending of a reply, while "two" and "three" still wait. The
    // nested poll must not put them in the wrong place. "one " ends at column 5 and "one two " at
    // column 9, as the replies say.
    device.Interrupt(DeviceCall::Send, [&] { SendToView(WM_TIMER, IDT_POLL); });
    Show("one \e[6ntwo \e[6nthree");
    EXPECT_EQ(host.ReadOutput(), "one two three");
    EXPECT_EQ(device.TakeHeard(), "\e[1;5R\e[1;9R");
}

TEST_F(Soak, WindowsAndSessionsLeaveNothingBehind) {
    // The rounds begin and end without a window, so the one from the fixture must not be in the
    // first count.
    host.DestroyTerminal();
    ExpectNoGrowth([&] {
        host.CreateTerminal();
        host.LogIn();
        ExpectSessionWorks();
        Flood();
        host.Run(TerminalCommand::Disconnect);
        host.DestroyTerminal();
    });
}

TEST_F(Soak, LoadingAndUnloadingLeaveNothingBehind) {
    host.DestroyTerminal();
    ExpectNoGrowth([&] {
        host.LoadLibraryAnew();
        // Connects without a login in this loop, so the last connection has to outlive the
        // unloaded library.
        ExpectNextSessionWorks();
        Flood();
        host.DestroyTerminal();
        host.UnloadLibrary();
        // The handle is null only when the last reference to the module is gone.
        EXPECT_EQ(GetModuleHandleA(kTerminalLibraryName), nullptr);
        // Dispatches what is still queued, now that the library's code is no longer there to be
        // called.
        host.Pump();
    });
}

TEST_F(Soak, EachCounterSeesALeak) {
    const ResourceCounts before = CountResources();
    std::promise<void> release;
    // Joined on destruction, before `release` goes. Nothing may return from the test before
    // set_value, or that join would wait for ever.
    const std::jthread thread([&] { release.get_future().wait(); });
    EXPECT_EQ(CountResources().Threads, before.Threads + 1);

    // Counted anew, as the thread may have brought handles of its own.
    ResourceCounts expected = CountResources();
    const UniqueHandle event(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    ++expected.Handles;
    const UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
    const LOGFONTA anyFont{};
    const Owner<HFONT, DeleteObject> font(CreateFontIndirectA(&anyFont));
    const Owner<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    expected.GdiObjects += 3;
    // Needs no owner, since it is destroyed along with the host's parent window.
    CreateWindowA("Static", "", WS_CHILD, 0, 0, 0, 0, host.Parent(), nullptr, nullptr, nullptr);
    ++expected.Windows;
    EXPECT_EQ(CountResources(), expected);
    release.set_value();
}

}  // namespace
}  // namespace velm
