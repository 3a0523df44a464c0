#include "core/input/key_sequences.h"

#include <array>
#include <string_view>

#include "core/engine/ascii.h"
#include "core/engine/terminal_modes.h"
#include "core/engine/text_escapes.h"
#include "core/engine/window_messages.h"
#include "core/input/pending_messages.h"

namespace velm {
namespace {

// Each in the order of its key codes.
constexpr std::string_view kCursorFinals = "ABCD";
constexpr std::string_view kKeypadFinals = "pqrstuvwxymlnojkM";
constexpr std::string_view kKeypadCharacters = "0123456789-,./*+\r";
constexpr std::string_view kPfFinals = "PQRS";
constexpr std::array kKeyNumbers{
    1,  2,  3,  4,  5,  6,                                       // Home to Page Down
    17, 18, 19, 20, 21, 23, 24, 25, 26, 28, 29, 31, 32, 33, 34,  // F6 to F20
    11, 12, 13, 14, 15,                                          // F1 to F5
};

std::string Csi(KeyModes modes) {
    return modes.EightBit ? std::string(1, static_cast<char>(kCsi)) : "\e[";
}

std::string Ss3(KeyModes modes) {
    return modes.EightBit ? std::string(1, static_cast<char>(kSs3)) : "\eO";
}

KeyOutput KeypadKey(KeyCode code, KeyModes modes) {
    const int index = code - KeyCode::Keypad0;
    if (modes.AppKeypad) return {Ss3(modes) + kKeypadFinals[index]};
    return {std::string(1, kKeypadCharacters[index]),
            code == KeyCode::KeypadEnter ? SendType::Text : SendType::Binary};
}

KeyOutput FixedSequence(KeyCode code, KeyModes modes) {
    if (code <= KeyCode::Left) {
        return {(modes.AppCursor ? Ss3(modes) : Csi(modes)) + kCursorFinals[code - KeyCode::Up]};
    }
    if (code <= KeyCode::KeypadEnter) return KeypadKey(code, modes);
    if (code <= KeyCode::Pf4) return {Ss3(modes) + kPfFinals[code - KeyCode::Pf1]};
    return {Csi(modes) + std::to_string(kKeyNumbers[code - KeyCode::Home]) + '~'};
}

KeyOutput MappedString(const KeyMap* keys, int index) {
    if (keys == nullptr && SharedBlock != nullptr) keys = &SharedBlock->Keys;
    if (keys == nullptr) return {};
    const std::string text(&keys->StringPool[keys->StringOffsets[index]],
                           keys->StringLengths[index]);
    const SendType type = keys->StringTypes[index];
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
        PostMessageA(window, WM_KEYCODE_COMMAND, static_cast<WPARAM>(code), 0);
    } else if (InGroup(code, KeyCode::FirstString, KeyCode::LastString)) {
        output = MappedString(keys, code - KeyCode::FirstString);
    } else {
        return {};
    }
    DiscardPendingMessage(window, WM_CHAR);
    return output;
}

}  // namespace velm
