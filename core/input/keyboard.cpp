/*
 * Takes a key press from the window, finds its output and sends it to the device, posts it as a
 * command or leaves it to the character message. HandleKeyDown completes the key data with the
 * modifiers, tries a key file's binding, and then the built-in translation. Both ways end in
 * Deliver, which applies the keyboard lock and the repeat count. HeldKey links presses to
 * releases, so ForgetKeyDown must be called on each key-up for the suppression of auto-repeat to
 * work.
 */
#include "core/input/keyboard.h"

#include <cstdlib>

#include "connection/protocol_functions.h"
#include "core/engine/parser_state.h"
#include "core/engine/seam/system.h"
#include "core/engine/sending/queues.h"
#include "core/engine/sending/send_path.h"
#include "core/engine/sending/user_keys.h"
#include "core/engine/terminal_modes.h"
#include "core/input/key_map.h"
#include "core/input/key_sequences.h"
#include "core/input/key_translation.h"
#include "core/input/modifiers.h"
#include "win32/messages.h"

namespace velm {
namespace {

// What a key file's bindings add to the key data.
constexpr WORD kWithShift = 0x200;
constexpr WORD kWithCtrl = 0x400;
constexpr WORD kWithAlt = 0x800;

// The last key pressed and not yet released, or 0. Modifier keys are not recorded.
WORD HeldKey = 0;

bool MetaIsDown() {
    return IsMetaKeyDown(Settings.MetaKey);
}

bool IsModifierOrInputMethod(WORD virtualKey) {
    return virtualKey == VK_PROCESSKEY || virtualKey == VK_SHIFT || virtualKey == VK_CONTROL ||
           virtualKey == VK_MENU;
}

void CycleDebugDisplay() {
    constexpr int kModeCount = static_cast<int>(DebugDisplayMode::Dropped) + 1;
    SoundBeep();
    // Wraps from Dropped back to the first mode, which needs Dropped to stay the last in the enum.
    const int next = (static_cast<int>(Parser.DebugDisplayMode) + 1) % kModeCount;
    Parser.DebugDisplayMode = static_cast<DebugDisplayMode>(next);
}

KeyResult Swallow(HWND window) {
    TakeMessage(window, WM_CHAR);
    return KeyResult::PassOn;
}

WORD CompleteKeyData(WORD virtualKey, WORD keyData) {
    // Zero means that the caller has no scan code, so it is derived from the virtual key.
    if (keyData == 0) keyData = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    // These bits lie above the extended-key bit, so they can't collide with the scan code: 0x1E
    // with Shift and Ctrl held becomes 0x61E.
    if (IsShiftDown()) keyData |= kWithShift;
    if (IsCtrlDown()) keyData |= kWithCtrl;
    if (IsAltDown()) keyData |= kWithAlt;
    return keyData;
}

Modifiers ModifiersOf(WORD keyData) {
    // Alt is left out while it acts as the meta key, so meta with Shift counts as ShiftOnly. When
    // it is not meta, Alt makes any combination Other.
    switch (keyData & (kWithShift | kWithCtrl | (MetaIsDown() ? 0 : kWithAlt))) {
        case 0: return Modifiers::None;
        case kWithShift: return Modifiers::ShiftOnly;
        case kWithCtrl: return Modifiers::CtrlOnly;
        default: return Modifiers::Other;
    }
}

// Needs output of exactly one byte, since only the first is kept. With the prefix, Enter becomes
// ESC followed by CR; otherwise the byte itself is changed and the type is set by the mode.
void ApplyMeta(KeyOutput& output) {
    if (Settings.MetaMode == MetaMode::EscPrefix) {
        output.Bytes = {kEsc, output.Bytes[0]};
    } else {
        output.Bytes[0] = static_cast<char>(WithHighBit(output.Bytes[0]));
        output.Type = Settings.MetaMode == MetaMode::HighBitRaw ? SendType::Binary : SendType::Text;
    }
}

void SendToDevice(const KeyOutput& output) {
    const bool text = output.Type == SendType::Text;
    // Text is echoed before it is written, while binary output is queued for echo after the write.
    if (Settings.LocalEcho && text) EchoTypedText(output.Bytes);
    ProtocolWrite(output.Bytes.data(), static_cast<int>(output.Bytes.size()));
    if (Settings.LocalEcho && !text) QueueEcho(output.Bytes);
}

void PostCommand(HWND window, const std::string& decimalId) {
    constexpr int kDecimal = 10;
    char* end = nullptr;
    const long id = std::strtol(decimalId.c_str(), &end, kDecimal);
    // A text without leading digits leaves end at the start, and nothing is posted. Only the low
    // word is passed, because the high word of WM_COMMAND holds a notification code.
    if (end != decimalId.c_str()) PostMessageA(window, WM_COMMAND, LOWORD(id), 0);
}

KeyResult Deliver(HWND window, const KeyOutput& output, WORD repeatCount) {
    // Returns before WM_CHAR is taken, so an untranslated key still types its character.
    if (output.Bytes.empty()) return KeyResult::NotTranslated;
    TakeMessage(window, WM_CHAR);
    if (!IsForDevice(output.Type)) {
        const bool command = output.Type == SendType::Command;
        // Posted once, whatever the repeat count.
        if (command && Parser.KeyboardEnabled) PostCommand(window, output.Bytes);
        return KeyResult::PassOn;
    }
    // Keys pressed during a paste are dropped, not held back, so they can't land in the middle of
    // the pasted text.
    if (Parser.KeyboardEnabled && !PasteInProgress()) {
        for (int repeat = 0; repeat < repeatCount; ++repeat) SendToDevice(output);
    }
    return KeyResult::Handled;
}

// A NumLock key that is bound to something must not also switch the keypad.
void UndoNumLockToggle() {
    constexpr int kVirtualKeyCount = 256;
    constexpr BYTE kToggled = 0x01;
    std::array<BYTE, kVirtualKeyCount> keys{};
    if (!GetKeyboardState(keys.data())) return;
    // The low bit of an entry is the toggle state. Flipping it again reverses what the press has
    // done.
    keys[VK_NUMLOCK] ^= kToggled;
    SetKeyboardState(keys.data());
}

}  // namespace

void InitKeyboardState() {
    // Has to happen before SetKeyConfigFile, which may create a new map.
    PrivateKeyMap.reset();
    ClearUserKeys();
    HeldKey = 0;
    FindBackslashKey();
}

KeyResult HandleKeyDown(HWND window, WORD virtualKey, WORD repeatCount, WORD keyData) {
    // Leaves before HeldKey is set, so pressing Shift does not make a held key look new.
    if (IsModifierOrInputMethod(virtualKey)) return KeyResult::PassOn;
    if (Settings.DebugToggleEnabled && virtualKey == VK_ESCAPE && IsShiftDown()) {
        CycleDebugDisplay();
        return Swallow(window);
    }
    // With auto-repeat off, a further press of a key that was not released is a repeat and sends
    // nothing.
    if (!Modes.AutoRepeat && virtualKey == HeldKey) return Swallow(window);
    HeldKey = virtualKey;

    keyData = CompleteKeyData(virtualKey, keyData);
    if (const KeyCode code = FindKeyCode(keyData); code != KeyCode::None) {
        return HandleBoundKey(window, virtualKey, repeatCount, code);
    }
    KeyOutput output = TranslateVirtualKey(virtualKey, window, ModifiersOf(keyData));
    // Meta applies to single bytes only; longer sequences go out unchanged.
    if (output.Bytes.size() == 1 && MetaIsDown()) {
        ApplyMeta(output);
        // With Alt held, Windows makes WM_SYSCHAR from the key in place of WM_CHAR, and that would
        // still arrive.
        TakeMessage(window, WM_SYSCHAR);
    }
    return Deliver(window, output, repeatCount);
}

void ForgetKeyDown(WORD virtualKey) {
    // The release of another key must not clear the one that is still held.
    if (HeldKey == virtualKey) HeldKey = 0;
}

KeyResult HandleBoundKey(HWND window, WORD virtualKey, WORD repeatCount, KeyCode code) {
    if (MetaIsDown()) TakeMessage(window, WM_SYSCHAR);
    const KeyOutput output =
        InGroup(code, KeyCode::FirstUserKey, KeyCode::LastUserKey)
            ? KeyOutput{std::string(UserKeyText(code - KeyCode::FirstUserKey))}
            : KeyCodeToSequence(window, PrivateKeyMap.get(), code, CurrentKeyModes());
    // A binding without output leaves NumLock to switch the keypad as usual.
    if (virtualKey == VK_NUMLOCK && !output.Bytes.empty()) UndoNumLockToggle();
    return Deliver(window, output, repeatCount);
}

}  // namespace velm
