/*
 * Maps a virtual key and its modifiers to output without consulting a key file. Unmodified keys
 * first pass a few special cases and then a table of key codes, Shift gives the higher function
 * keys, and Ctrl gives control characters. Empty output means that the key has no translation
 * here. FindBackslashKey has to run first, and again after a change of layout, for Ctrl+backslash
 * to be recognised.
 */
#include "core/input/key_translation.h"

#include <string_view>

#include "core/engine/ascii.h"
#include "core/engine/connection_state.h"
#include "core/engine/terminal_modes.h"
#include "core/input/key_sequences.h"

namespace velm {
namespace {

constexpr std::string_view kApplicationEsc = "\eO[";

// Zero until FindBackslashKey has run.
WORD BackslashKey = 0;

KeyOutput Direct(std::string_view bytes) {
    // Line editing needs the bytes as text; otherwise they go out as binary.
    return {std::string(bytes), Connection.LineEditMode ? SendType::Text : SendType::Binary};
}

KeyOutput Direct(Byte byte) {
    return Direct(std::string(1, static_cast<char>(byte)));
}

KeyCode PlainKeyCode(WORD virtualKey) {
    // Two ranges, because the codes of F1 to F5 do not lead on to those of F6 to F20. Within each,
    // the distance carries over: VK_F8 becomes F6 + 2.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F5) return KeyCode::F1 + (virtualKey - VK_F1);
    if (virtualKey >= VK_F6 && virtualKey <= VK_F20) return KeyCode::F6 + (virtualKey - VK_F6);
    switch (virtualKey) {
        case VK_UP: return KeyCode::Up;
        case VK_DOWN: return KeyCode::Down;
        case VK_RIGHT: return KeyCode::Right;
        case VK_LEFT: return KeyCode::Left;
        case VK_HOME: return KeyCode::Home;
        case VK_INSERT: return KeyCode::Insert;
        case VK_DELETE: return KeyCode::Delete;
        case VK_END: return KeyCode::End;
        case VK_PRIOR: return KeyCode::PageUp;
        case VK_NEXT: return KeyCode::PageDown;
        default: return KeyCode::None;
    }
}

// Shift+F3 to Shift+F10 stand in for F13 to F20.
KeyCode ShiftedKeyCode(WORD virtualKey) {
    if (virtualKey < VK_F3 || virtualKey > VK_F10) return KeyCode::None;
    // Shift+F3 gives F13 + 0, and Shift+F10 gives F13 + 7, which is F20.
    return KeyCode::F13 + (virtualKey - VK_F3);
}

KeyOutput SequenceOf(KeyCode code, HWND window) {
    if (Settings.KeyTranslationOff) return {};
    return KeyCodeToSequence(window, PrivateKeyMap.get(), code, CurrentKeyModes());
}

// The special cases come before the table and ignore KeyTranslationOff. Delete in particular must
// be tested first, or the table would turn it into the editing key's sequence.
KeyOutput PlainKey(WORD virtualKey, HWND window) {
    if (virtualKey == VK_BACK) return Direct(kDel);
    if (virtualKey == VK_RETURN) return {"\r", SendType::Text};
    if (virtualKey == VK_ESCAPE && Modes.EscKeyMode) return Direct(kApplicationEsc);
    if (virtualKey == VK_DELETE && Settings.DeleteSendsDel) return Direct(kDel);
    return SequenceOf(PlainKeyCode(virtualKey), window);
}

KeyOutput CtrlKey(WORD virtualKey) {
    // Wraps the digit and slash combinations, which the setting can switch off. Backspace, Space
    // and the backslash key call Direct themselves and work regardless.
    const auto translated = [](auto bytes) {
        return Settings.KeyTranslationOff ? KeyOutput{} : Direct(bytes);
    };
    switch (virtualKey) {
        case VK_BACK: return Direct(kDel);
        case VK_SPACE: return Direct(kNul);
        case '2': return translated(kNul);
        case '3': return Modes.EscKeyMode ? translated(kApplicationEsc) : translated(kEsc);
        case '4': return translated(kFs);
        case '5': return translated(kGs);
        case '6': return translated(kRs);
        case '7':
        case VK_OEM_2: return translated(kUs);
        case '8': return translated(kDel);
        case VK_OEM_102: return {};  // Even on a layout where it types the backslash.
        // The backslash key depends on the layout, so it can't be a case label. The cases above
        // win if the layout puts it on one of their keys.
        default: return virtualKey == BackslashKey ? Direct(kFs) : KeyOutput{};
    }
}

}  // namespace

void FindBackslashKey() {
    // The low byte is the virtual key; the high byte, with the shift state needed to type the
    // character, is dropped.
    BackslashKey = LOBYTE(VkKeyScanA('\\'));
}

KeyOutput TranslateVirtualKey(WORD virtualKey, HWND window, Modifiers modifiers) {
    switch (modifiers) {
        case Modifiers::None: return PlainKey(virtualKey, window);
        case Modifiers::ShiftOnly: return SequenceOf(ShiftedKeyCode(virtualKey), window);
        case Modifiers::CtrlOnly: return CtrlKey(virtualKey);
        // Mixed modifiers, such as Ctrl+Shift, have no translation.
        default: return {};
    }
}

}  // namespace velm
