// Typing, with key presses that come through the system's input queue.
#include "tests/system/system_fixture.h"

namespace velm {
namespace {

void Down(BYTE key) {
    keybd_event(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), 0, 0);
}

void Up(BYTE key) {
    keybd_event(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), KEYEVENTF_KEYUP, 0);
}

class Keyboard : public SessionTest {
protected:
    // Presses the keys in order, lets the last one auto-repeat, and gives what the device heard.
    std::string Press(std::vector<BYTE> keys, int repeats = 0) {
        for (const BYTE key : keys) Down(key);
        for (int repeat = 0; repeat < repeats; ++repeat) Down(keys.back());
        HandleKeys();
        for (; !keys.empty(); keys.pop_back()) Up(keys.back());
        HandleKeys();
        return device.TakeHeard();
    }

    void HandleKeys() {
        MSG message{};
        for (int peek = 0; peek < peeks; ++peek) {
            PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
        }
        host.Pump();
    }

    void SwallowKeyPresses() {
        host.Swallow = [](const MSG& message) { return message.message == WM_KEYDOWN; };
    }

    int peeks = 0;
};

TEST_F(Keyboard, CharactersAndKeysReachTheDeviceOnce) {
    EXPECT_EQ(Press({'A'}, 1), "aa");
    EXPECT_EQ(Press({VK_SHIFT, 'A'}), "A");
    EXPECT_EQ(Press({VK_RETURN}), "\r");
    EXPECT_EQ(Press({VK_BACK}), "\x7F");
    EXPECT_EQ(Press({VK_TAB}), "\t");
    EXPECT_EQ(Press({VK_F5}), "\e[15~");

    Show("\e[?8l");  // No auto-repeat: only the release lets a key count again.
    EXPECT_EQ(Press({'A'}, 2), "a");
    EXPECT_EQ(Press({'A'}, 2), "a");

    SendToView(WM_CHAR, 'x', 3);
    SendToView(WM_IME_CHAR, 0xD6D0, 1);  // 中
    host.Pump();
    EXPECT_EQ(device.TakeHeard(), "xxx\xE4\xB8\xAD");
}

// Windows sends F10 as a system key, which would open the host's menu.
TEST_F(Keyboard, F10ReachesTheDeviceAndShiftF10StillOpensTheMenu) {
    EXPECT_EQ(Press({VK_F10}), "\e[21~");
    Show("\e[?8l");  // Its release lets it count again.
    EXPECT_EQ(Press({VK_F10}, 2), "\e[21~");
    EXPECT_EQ(Press({VK_F10}), "\e[21~");

    bool menuShown = false;
    host.User.OnNextMenu = [&](HMENU, const RECT&) { menuShown = true; };
    EXPECT_EQ(Press({VK_SHIFT, VK_F10}), "");
    EXPECT_TRUE(menuShown);
}

// With Alt or Ctrl, as with Shift, F10 stays the system's, and the device hears nothing.
TEST_F(Keyboard, F10WithAModifierIsTheSystems) {
    EXPECT_EQ(Press({VK_CONTROL, VK_F10}), "");
    // The system takes it for F10, which asks the host's window for its menu.
    EXPECT_EQ(host.SystemCommands, std::vector<WPARAM>{SC_KEYMENU});

    host.SystemCommands.clear();
    EXPECT_EQ(Press({VK_MENU, VK_F10}), "");
    EXPECT_EQ(host.SystemCommands, std::vector<WPARAM>{});
    // A lone Alt asks for the menu. Had the system missed the F10 between the last Alt's press
    // and release, it would take this press for part of that one, and ask for nothing.
    EXPECT_EQ(Press({VK_MENU}), "");
    EXPECT_EQ(host.SystemCommands, std::vector<WPARAM>{SC_KEYMENU});
}

TEST_F(Keyboard, AltF4StillClosesTheHostsWindow) {
    EXPECT_EQ(Press({VK_MENU, VK_F4}), "");
    EXPECT_EQ(host.SystemCommands, std::vector<WPARAM>{SC_CLOSE});
    EXPECT_FALSE(IsWindow(host.Parent()));
    EXPECT_FALSE(device.InSession());
}

TEST_F(Keyboard, CtrlLetterIsSentOncePerPressWhateverTheHostDoes) {
    const auto expectOncePerPress = [&](const char* hostKind) {
        EXPECT_EQ(Press({VK_CONTROL, 'C'}), "\x03") << hostKind;
        EXPECT_EQ(Press({VK_CONTROL, 'Z'}, 2), "\x1A\x1A\x1A") << hostKind;
    };
    expectOncePerPress("lets keys through");
    peeks = 3;
    expectOncePerPress("peeks");
    SwallowKeyPresses();
    expectOncePerPress("swallows");
}

TEST_F(Keyboard, TheHostKeepsCtrlLCtrlQAndAltGr) {
    EXPECT_EQ(Press({VK_CONTROL, 'L'}), "\x0C");
    EXPECT_EQ(Press({VK_CONTROL, 'Q'}), "\x11");
    SwallowKeyPresses();
    EXPECT_EQ(Press({VK_CONTROL, 'L'}), "");
    EXPECT_EQ(Press({VK_CONTROL, 'Q'}), "");
    EXPECT_EQ(Press({VK_CONTROL, VK_MENU, 'E'}), "");
}

TEST_F(Keyboard, TheHookLastsOnlyAsLongAsTheFocus) {
    int hostSaw = 0;
    host.Swallow = [&](const MSG& message) {
        hostSaw += message.message == WM_KEYDOWN && message.wParam == 'C';
        return false;
    };
    SendToView(WM_SETFOCUS);  // A second one must not leave a second hook.
    SetFocus(host.Parent());
    EXPECT_EQ(Press({VK_CONTROL, 'C'}), "");
    SetFocus(host.Frame());
    EXPECT_EQ(Press({VK_CONTROL, 'C'}), "\x03");

    host.DestroyTerminal();
    SetFocus(host.Parent());
    Press({VK_CONTROL, 'C'});
    EXPECT_EQ(hostSaw, 2);
}

// SRM reset: the terminal shows what it sends, typed characters as well as keys.
TEST_F(Keyboard, LocalEchoShowsTypedCharactersUntilItEnds) {
    Show("\e[12l");
    EXPECT_EQ(Press({'A'}, 1), "aa");
    EXPECT_EQ(Press({VK_SHIFT, 'B'}), "B");
    EXPECT_EQ(Press({VK_CONTROL, 'H'}), "\b");  // Through the keyboard hook
    EXPECT_EQ(Press({'C'}), "c");
    SendToView(WM_CHAR, 'x', 3);
    SendToView(WM_IME_CHAR, 0xD6D0, 1);  // 中, which comes as two characters
    host.Pump();
    EXPECT_EQ(device.TakeHeard(), "xxx\xE4\xB8\xAD");
    Show("|");  // The echo comes before what the device says.
    EXPECT_EQ(host.ReadOutput(), "aacxxx中|");

    Show("\e[12h");
    EXPECT_EQ(Press({'D'}), "d");
    EXPECT_EQ(Press({VK_CONTROL, 'H'}), "\b");
    Show("|");
    EXPECT_EQ(host.ReadOutput(), "aacxxx中||");
}

TEST_F(Keyboard, ALockedKeyboardDropsEverything) {
    Show("\e[2h");
    EXPECT_EQ(Press({'A'}) + Press({VK_CONTROL, 'C'}) + Press({VK_RETURN}), "");
    Show("\e[2l");
    EXPECT_EQ(Press({'A'}), "a");
}

}  // namespace
}  // namespace velm
