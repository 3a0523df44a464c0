/*
 * Turns a key code into the bytes for the device, with the keypad, cursor and 8-bit modes passed
 * in by the caller. Codes fall into three groups: keys with a fixed sequence, commands that are
 * posted to the window, and strings from a key map. The ranges are told apart by comparing codes,
 * so the tests depend on the order of the KeyCode values.
 */
#include "core/input/key_sequences.h"

#include <string_view>

#include "core/engine/ascii.h"
#include "core/engine/replies/replies.h"
#include "core/engine/sending/user_keys.h"
#include "core/engine/terminal_modes.h"
#include "core/engine/text/text_escapes.h"
#include "core/engine/window_messages.h"
#include "win32/messages.h"

namespace velm {
namespace {

// Each in the order of its key codes.
constexpr std::string_view kCursorFinals = "ABCD";
constexpr std::string_view kKeypadFinals = "pqrstuvwxymlnojkM";
// Runs parallel to the finals above, so both need the same length and order: index 10 is 'm' in
// application mode and '-' otherwise.
constexpr std::string_view kKeypadCharacters = "0123456789-,./*+\r";
constexpr std::string_view kPfFinals = "PQRS";

// The editing keys, and F1 to F5, are numbered in a row from these.
constexpr int kHomeNumber = 1;
constexpr int kF1Number = 11;

std::string Csi(KeyModes modes) {
    return EncodeControl(kCsi, modes.EightBit);
}

std::string Ss3(KeyModes modes) {
    return EncodeControl(kSs3, modes.EightBit);
}

KeyOutput KeypadKey(KeyCode code, KeyModes modes) {
    const int index = code - KeyCode::Keypad0;
    if (modes.AppKeypad) return {Ss3(modes) + kKeypadFinals[index]};
    // Enter goes as text, so that it gets the text handling of local echo, and the other keypad
    // keys go as binary.
    return {std::string(1, kKeypadCharacters[index]),
            code == KeyCode::KeypadEnter ? SendType::Text : SendType::Binary};
}

// Expects an editing or function key. F1 to F5 have codes above F20, which is why they are tested
// last: F3 gives 11 + 2 = 13 and is sent as CSI 13 ~.
int KeyNumber(KeyCode code) {
    if (code <= KeyCode::PageDown) return kHomeNumber + (code - KeyCode::Home);
    if (code <= KeyCode::F20) return kUserKeyNumbers[code - KeyCode::F6];
    return kF1Number + (code - KeyCode::F1);
}

// Each test relies on the ones before it having taken the lower codes, so their order must follow
// that of the enum.
KeyOutput FixedSequence(KeyCode code, KeyModes modes) {
    if (code <= KeyCode::Left) {
        return {(modes.AppCursor ? Ss3(modes) : Csi(modes)) + kCursorFinals[code - KeyCode::Up]};
    }
    if (code <= KeyCode::KeypadEnter) return KeypadKey(code, modes);
    if (code <= KeyCode::Pf4) return {Ss3(modes) + kPfFinals[code - KeyCode::Pf1]};
    return {Csi(modes) + std::to_string(KeyNumber(code)) + '~'};
}

KeyOutput MappedString(const KeyMap* keys, int index) {
    if (keys == nullptr && SharedBlock != nullptr) keys = &SharedBlock->Keys;
    if (keys == nullptr) return {};
    // The pool's texts are cut out by offset and length, not by a terminator.
    const std::string text(&keys->StringPool[keys->StringOffsets[index]],
                           keys->StringLengths[index]);
    const SendType type = keys->StringTypes[index];
    // Text that is not for the device keeps its escapes, since it is no byte stream: a command's
    // text, for one, is later parsed as a decimal number.
    return {IsForDevice(type) ? DecodeHexEscapes(text) : text, type};
}

}  // namespace

KeyModes CurrentKeyModes() {
    return {.AppKeypad = Modes.AppKeypad && !Settings.DisableAppKeypad,
            .AppCursor = Modes.AppCursorKeys && !Settings.DisableAppCursor,
            .EightBit = Modes.EightBitReplies};
}

KeyOutput KeyCodeToSequence(HWND window, const KeyMap* keys, KeyCode code, KeyModes modes) {
    KeyOutput output;
    if (InGroup(code, KeyCode::Up, KeyCode::F5)) {
        output = FixedSequence(code, modes);
    } else if (InGroup(code, KeyCode::FirstCommand, KeyCode::LastCommand)) {
        // The output stays empty here, so the caller sees a command key as one that sent nothing.
        PostMessageA(window, WM_KEYCODE_COMMAND, static_cast<WPARAM>(code), 0);
    } else if (InGroup(code, KeyCode::FirstString, KeyCode::LastString)) {
        output = MappedString(keys, code - KeyCode::FirstString);
    } else {
        // Returning early leaves the character message alone, so that the key can still type its
        // character.
        return {};
    }
    TakeMessage(window, WM_CHAR);
    return output;
}

}  // namespace velm
