/*
 * Presses keys on a real terminal window and compares what reaches the in-memory device. Plain
 * keys go through HandleKeyDown and bound ones through HandleBoundKey; both helpers then empty the
 * device, so the next expectation starts from nothing. Settings, Modes and PrivateKeyMap are
 * globals that tests change midway, so the steps of a test build on each other and their order
 * matters. Feed switches modes by letting the terminal read escape sequences, as a host would send
 * them. Some keys answer with a window message instead of bytes, and TakeMessage fetches that from
 * the queue.
 */
#include "core/input/keyboard.h"

#include "core/engine/parser_state.h"
#include "core/engine/sending/user_keys.h"
#include "core/engine/window_messages.h"
#include "core/input/key_map.h"
#include "core/input/paste.h"
#include "tests/core/window_fixture.h"
#include "tests/support/held_keys.h"

namespace velm {
namespace {

using namespace std::string_literals;

// Bytes is a std::string so that it can hold a NUL; such a case needs the s suffix, because a
// plain "\0" literal would convert to an empty string.
struct KeyCase {
    std::vector<BYTE> Held;
    WORD Key;
    std::string Bytes;
};

class KeyboardTest : public WindowTest {
protected:
    KeyboardTest() { Open(); }

    static KeyResult KeyDown(WORD key, WORD repeats = 1) {
        return HandleKeyDown(Terminal(), key, repeats, 0);
    }

    // Forgets the key afterwards, so that typing it again counts as a new press and not as
    // auto-repeat of a key still down.
    std::string Type(WORD key, WORD repeats = 1) {
        KeyDown(key, repeats);
        ForgetKeyDown(key);
        return Device().TakeOutput();
    }

    // The virtual key is 'A' for whatever code is given, so differences in the output come from
    // the code alone.
    std::string TypeBound(KeyCode code) {
        HandleBoundKey(Terminal(), 'A', 1, code);
        return Device().TakeOutput();
    }

    void ExpectKeys(const std::vector<KeyCase>& cases) {
        for (const KeyCase& test : cases) {
            const Holding holding(test.Held);
            EXPECT_EQ(Type(test.Key), test.Bytes)
                << "key " << test.Key << " with " << testing::PrintToString(test.Held);
        }
    }

    // The kind is both ends of the filter, so messages of other kinds stay queued. An empty result
    // means no message, which differs from a message whose wParam is 0.
    static std::optional<WPARAM> TakeMessage(UINT kind) {
        MSG message{};
        if (!PeekMessageA(&message, Terminal(), kind, kind, PM_REMOVE)) return std::nullopt;
        return message.wParam;
    }

    // Gives each index its own 32 bytes of the pool, so index 2 starts at 64 and a text over 32
    // bytes would run into the next one. PrivateKeyMap must exist.
    static void MapString(int index, const std::string& text, SendType type) {
        const int offset = index * 32;
        text.copy(&PrivateKeyMap->StringPool.at(offset), text.size());
        PrivateKeyMap->StringOffsets.at(index) = offset;
        PrivateKeyMap->StringLengths.at(index) = static_cast<int>(text.size());
        PrivateKeyMap->StringTypes.at(index) = type;
    }
};

const std::vector<BYTE> kShift{VK_SHIFT};
const std::vector<BYTE> kCtrl{VK_CONTROL};

// clang-format off
TEST_F(KeyboardTest, CursorEditingAndFunctionKeys) {
    // Shift adds ten to a function key: Shift+F10 sends "\e[34~", the same as F20. Shift+F11 would
    // be F21, which sends nothing. The numbers have gaps, as between F5 (15) and F6 (17).
    ExpectKeys({
        {{}, VK_UP, "\e[A"},     {{}, VK_DOWN, "\e[B"},    {{}, VK_RIGHT, "\e[C"},   {{}, VK_LEFT, "\e[D"},
        {{}, VK_HOME, "\e[1~"},  {{}, VK_INSERT, "\e[2~"}, {{}, VK_DELETE, "\e[3~"}, {{}, VK_END, "\e[4~"},
        {{}, VK_PRIOR, "\e[5~"}, {{}, VK_NEXT, "\e[6~"},   {{}, VK_RETURN, "\r"},    {{}, VK_BACK, "\x7F"},
        {{}, VK_F1, "\e[11~"},   {{}, VK_F5, "\e[15~"},    {{}, VK_F6, "\e[17~"},    {{}, VK_F11, "\e[23~"},
        {{}, VK_F20, "\e[34~"},  {{}, VK_F21, ""},         {{}, VK_ESCAPE, ""},      {{}, VK_NUMPAD5, ""},
        {kShift, VK_F3, "\e[25~"}, {kShift, VK_F5, "\e[28~"}, {kShift, VK_F10, "\e[34~"},
        {kShift, VK_F2, ""},       {kShift, VK_F11, ""},      {kShift, VK_UP, ""},
    });
}

TEST_F(KeyboardTest, CtrlCombinations) {
    // The backslash sits on different keys in different layouts, so the current layout is asked.
    // The low byte of the answer is the virtual key, the high byte its shift state.
    const WORD backslash = LOBYTE(VkKeyScanA('\\'));
    // Adding Shift or Alt to Ctrl+2 cancels its NUL, as long as Alt is not the Meta key.
    ExpectKeys({
        {kCtrl, VK_SPACE, "\0"s}, {kCtrl, '2', "\0"s},  {kCtrl, '3', "\e"},   {kCtrl, '4', "\x1C"},
        {kCtrl, '5', "\x1D"},     {kCtrl, '6', "\x1E"}, {kCtrl, '7', "\x1F"}, {kCtrl, '8', "\x7F"},
        {kCtrl, VK_OEM_2, "\x1F"}, {kCtrl, backslash, "\x1C"}, {kCtrl, VK_BACK, "\x7F"},
        {kCtrl, VK_OEM_102, ""},   {kCtrl, VK_UP, ""},         {kCtrl, 'C', ""},
        {{VK_CONTROL, VK_SHIFT}, '2', ""}, {{VK_CONTROL, VK_MENU}, '2', ""},
    });
}

TEST_F(KeyboardTest, ModesAndSettingsChangeTheBytes) {
    // Cursor keys and Escape change form, and Ctrl+3 follows Escape, while Backspace and Enter
    // keep their usual bytes.
    Feed("\e[?1h\e[?7727h\e[?67h\e[20h");
    ExpectKeys({{{}, VK_UP, "\eOA"}, {{}, VK_ESCAPE, "\eO["}, {kCtrl, '3', "\eO["},
                {{}, VK_BACK, "\x7F"}, {{}, VK_RETURN, "\r"}});
    Modes.EightBitReplies = true;
    // An octal escape takes at most three digits, so "\23315~" is the byte 0x9B followed by "15~".
    // A hex escape would have swallowed the digits.
    ExpectKeys({{{}, VK_UP, "\217A"}, {{}, VK_F5, "\23315~"}});
    Settings.DisableAppCursor = true;
    // Up is back in its normal form but still has the one-byte introducer, since the eight-bit
    // mode set above stays on.
    ExpectKeys({{{}, VK_UP, "\233A"}});
    Settings.KeyTranslationOff = true;
    Settings.DeleteSendsDel = true;
    // With translation off, Ctrl+2 is silent although Ctrl+Space still sends the same NUL.
    ExpectKeys({{{}, VK_UP, ""}, {kShift, VK_F5, ""}, {kCtrl, '2', ""},
                {kCtrl, VK_SPACE, "\0"s}, {{}, VK_DELETE, "\x7F"}});
}

TEST_F(KeyboardTest, TheMetaKeyMarksSingleBytes) {
    Settings.MetaKey = MetaKey::Alt;
    // Meta puts an escape before the single NUL byte, but leaves the three bytes of Up alone.
    ExpectKeys({{{VK_CONTROL, VK_MENU}, '2', "\e\0"s}, {{VK_MENU}, VK_UP, "\e[A"}});
    Settings.MetaMode = MetaMode::HighBitRaw;
    Settings.MetaKey = MetaKey::RightAlt;
    // The raw high bit turns NUL into 0x80. Left Alt is not Meta now, so it cancels the
    // combination like any plain Alt.
    ExpectKeys({{{VK_CONTROL, VK_RMENU}, '2', "\x80"}, {{VK_CONTROL, VK_LMENU}, '2', ""}});
}
// clang-format on

TEST_F(KeyboardTest, OnlyATranslatedKeyLosesItsCharacterMessage) {
    // The pump does not call TranslateMessage, so the character message that would accompany the
    // key is posted by hand.
    PostMessageA(Terminal(), WM_CHAR, 'a', 0);
    EXPECT_EQ(KeyDown('A'), KeyResult::NotTranslated);
    EXPECT_EQ(KeyDown(VK_PROCESSKEY), KeyResult::PassOn);
    EXPECT_EQ(TakeMessage(WM_CHAR), 'a');

    PostMessageA(Terminal(), WM_CHAR, '\r', 0);
    EXPECT_EQ(KeyDown(VK_RETURN), KeyResult::Handled);
    EXPECT_EQ(TakeMessage(WM_CHAR), std::nullopt);
}

TEST_F(KeyboardTest, AKeyDoesNotSwallowTheHostsQuit) {
    // PeekMessage returns WM_QUIT whatever its filter, so code that removes a key's character
    // message can take the quit by accident.
    PostQuitMessage(7);
    KeyDown(VK_RETURN);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
        DispatchMessageA(&message);
    }
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 7);
}

TEST_F(KeyboardTest, RepeatsLockAndPaste) {
    EXPECT_EQ(Type(VK_UP, 3), "\e[A\e[A\e[A");

    Feed("\e[?8l");
    KeyDown(VK_UP);
    // With auto-repeat off, a second press without a release between sends nothing.
    EXPECT_EQ(KeyDown(VK_UP), KeyResult::PassOn);
    ForgetKeyDown(VK_UP);
    // The first KeyDown's bytes were not taken yet, so two sequences are due from three presses; a
    // third would be the repeat.
    EXPECT_EQ(Type(VK_UP), "\e[A\e[A");

    // Without a call to the pump the paste stays in progress, and that alone must hold back the
    // key.
    BeginPaste("x", {});
    EXPECT_EQ(Type(VK_UP), "");
    EndPaste();
    Feed("\e[2h");
    EXPECT_EQ(KeyDown(VK_UP), KeyResult::Handled);
    EXPECT_EQ(Device().TakeOutput(), "");
}

TEST_F(KeyboardTest, LocalEchoConvertsOnlyText) {
    Feed("\e[12l\e[20h");
    EXPECT_EQ(Type(VK_RIGHT), "\e[C");
    // Supplies no bytes, but runs the receive loop, which takes up the echo.
    Feed("");
    EXPECT_EQ(Display.CursorColumn, 1);
    EXPECT_EQ(Type(VK_RETURN), "\r");
    Feed("");
    // Enter sent just "\r", yet its echo moved down a line as newline mode asks.
    EXPECT_EQ(Display.CursorLine, 1);
}

TEST_F(KeyboardTest, ShiftEscCyclesTheDebugDisplay) {
    const Holding shift(kShift);
    Type(VK_ESCAPE);
    EXPECT_EQ(Parser.DebugDisplayMode, DebugDisplayMode::Off);
    Settings.DebugToggleEnabled = true;
    // The list ends with Off, so the fourth press shows that the cycle wraps round.
    for (const auto mode : {DebugDisplayMode::CaretNotation, DebugDisplayMode::Hex,
                            DebugDisplayMode::Dropped, DebugDisplayMode::Off}) {
        EXPECT_EQ(KeyDown(VK_ESCAPE), KeyResult::PassOn);
        EXPECT_EQ(Parser.DebugDisplayMode, mode);
    }
}

TEST_F(KeyboardTest, BoundKeypadAndUserKeys) {
    const auto keypad = [this] {
        std::string bytes;
        // Relies on the keypad codes being consecutive; the expected strings follow their order.
        // Pf1 is last and sends "\eOP" in both keypad modes.
        for (KeyCode code = KeyCode::Keypad0; code <= KeyCode::Pf1; code = code + 1) {
            bytes += TypeBound(code);
        }
        return bytes;
    };
    EXPECT_EQ(keypad(), "0123456789-,./*+\r\eOP");
    Feed("\e=");
    EXPECT_EQ(keypad(), "\eOp\eOq\eOr\eOs\eOt\eOu\eOv\eOw\eOx\eOy\eOm\eOl\eOn\eOo\eOj\eOk\eOM\eOP");

    DefineUserKey(17, "first");
    DefineUserKey(34, "last");
    // One character too long, so it is refused and "first" stays. Number 22 belongs to no key and
    // must not disturb a slot.
    DefineUserKey(17, std::string(kMaxUserKeyLength + 1, 'x'));
    DefineUserKey(22, "no such key");
    std::string all;
    for (int slot = 0; slot < kUserKeyCount; ++slot)
        all += TypeBound(KeyCode::FirstUserKey + slot) + ',';
    EXPECT_EQ(all, "first,,,,,,,,,,,,,,last,");
    ClearUserKeys();
    EXPECT_EQ(TypeBound(KeyCode::FirstUserKey), "");
}

TEST_F(KeyboardTest, BoundStringsAndCommands) {
    EXPECT_EQ(TypeBound(KeyCode::FirstString), "");
    PrivateKeyMap = std::make_unique<KeyMap>();
    // In a binary string $1B stands for the byte 0x1B, so this sends "\e[x". In a command string
    // the text is a decimal number that becomes the wParam of WM_COMMAND; "none" is no number and
    // posts nothing.
    MapString(0, "$1B[x", SendType::Binary);
    MapString(1, "32774", SendType::Command);
    MapString(2, "none", SendType::Command);

    EXPECT_EQ(TypeBound(KeyCode::FirstString), "\e[x");
    EXPECT_EQ(TypeBound(KeyCode::FirstString + 1) + TypeBound(KeyCode::FirstString + 2), "");
    EXPECT_EQ(TakeMessage(WM_COMMAND), 32774);
    EXPECT_EQ(TakeMessage(WM_COMMAND), std::nullopt);
    EXPECT_EQ(TypeBound(KeyCode::LastCommand), "");
    EXPECT_EQ(TakeMessage(WM_KEYCODE_COMMAND), 88);

    const int toggled = GetKeyState(VK_NUMLOCK) & 1;
    HandleBoundKey(Terminal(), VK_NUMLOCK, 1, KeyCode::Pf1);
    // The low bit of the key state is the toggle. A real press flips it too, so the handler's flip
    // cancels that; here no press came first, and one flip remains.
    EXPECT_NE(GetKeyState(VK_NUMLOCK) & 1, toggled);
}

TEST_F(KeyboardTest, TheDefaultKeyFileIsShared) {
    Settings.HomeDir = "C:\\home";
    Settings.KeyFileName = "D:\\keys\\mine";
    SetKeyConfigFile();
    EXPECT_EQ(Settings.KeyFileName, "D:\\keys\\mine.CNF");
    ASSERT_TRUE(PrivateKeyMap);
    MapString(0, "shared", SendType::Text);

    SharedConfiguration shared;
    SharedBlock = &shared;
    Settings.KeyFileName = "keyboard";
    SetKeyConfigFile();
    EXPECT_EQ(Settings.KeyFileName, "C:\\home\\keyboard.CNF");
    EXPECT_FALSE(PrivateKeyMap);
    // There is no private map any more, yet the string mapped in it still works, so the map has
    // moved to the shared block.
    EXPECT_EQ(TypeBound(KeyCode::FirstString), "shared");

    shared.Settings.SetupFileName = "A.INI";
    // Settings are copied if the setup file names match, ignoring case: "b.ini" leaves the shared
    // HomeDir empty, "a.ini" fills it.
    for (const auto& [file, home] : {std::pair{"b.ini", ""}, std::pair{"a.ini", "C:\\home"}}) {
        Settings.SetupFileName = file;
        CopyToSharedBlock(&Settings, nullptr);
        EXPECT_EQ(shared.Settings.HomeDir, home);
    }
    // The block is a local variable, so the global pointer must be cleared before it goes out of
    // scope.
    SharedBlock = nullptr;
}

}  // namespace
}  // namespace velm
