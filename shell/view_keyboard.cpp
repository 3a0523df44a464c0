// The view's focus, keys and characters.
#include <utility>

#include "core/display/caret.h"
#include "core/engine/parser_state.h"
#include "core/engine/replies/mouse_reports.h"
#include "core/engine/sending/send_path.h"
#include "core/input/keyboard.h"
#include "core/input/modifiers.h"
#include "shell/keyboard_hook.h"
#include "shell/terminal_lock.h"
#include "shell/terminal_view.h"

namespace velm {
namespace {

bool AcceptsTyping() {
    return Parser.KeyboardEnabled && !PasteInProgress();
}

// Windows sends F10 as a system key, for the menu; alone, it is the device's. With Alt, Ctrl or
// Shift (Shift+F10 is the context menu) it stays the system's, as every other system key does.
bool IsDevicesF10() {
    return !IsAltDown() && !IsCtrlDown() && !IsShiftDown();
}

}  // namespace

void CVelm_TerminalView::OnSetFocus() {
    InstallKeyboardHook();
    {
        const TerminalLock lock;
        RecreateCaret();
        SendFocusEvent(true);
    }
    Default();
}

void CVelm_TerminalView::OnKillFocus() {
    RemoveKeyboardHook();
    {
        const TerminalLock lock;
        DestroyTerminalCaret();
        SendFocusEvent(false);
        if (IsCaretShown()) HideTerminalCaret();
    }
    Default();
}

// With local echo, the terminal also shows what it sent, as for keys and pastes.
void CVelm_TerminalView::TypeCharacter(std::string_view character, UINT repeatCount) {
    const TerminalLock lock;
    if (!AcceptsTyping()) return;
    for (UINT count = 0; count < repeatCount; ++count) {
        const int sent = SendTypedText(character);
        if (Settings.LocalEcho) EchoTypedText(character.substr(0, sent));
    }
    ApplyScrollOnInputRule();
}

// A double-byte character comes as two messages. It is sent as one, since another thread's command
// line could come between them.
void CVelm_TerminalView::OnChar(UINT character, UINT repeatCount, UINT flags) {
    const TerminalLock lock;
    const std::string lead = std::exchange(leadByte_, {});
    const char byte = static_cast<char>(character);
    if (!AcceptsTyping()) return;
    if (IsMetaKeyDown(Settings.MetaKey)) {
        PostMessageA(GetSafeHwnd(), WM_SYSCHAR, character, MAKELPARAM(repeatCount, flags));
    } else if (lead.empty() && IsDBCSLeadByte(byte)) {
        leadByte_ = byte;
    } else {
        TypeCharacter(lead + byte, repeatCount);
    }
}

void CVelm_TerminalView::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    KeyResult result{};
    {
        const TerminalLock lock;
        result = HandleKeyDown(GetSafeHwnd(), key, repeatCount, flags & kKeyDataMask);
        if (result == KeyResult::Handled && HasWindow()) ApplyScrollOnInputRule();
    }
    if (result == KeyResult::PassOn) Default();
}

void CVelm_TerminalView::OnKeyUp(UINT key) {
    const TerminalLock lock;
    ForgetKeyDown(key);
}

void CVelm_TerminalView::OnSysKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (key == VK_F10) {
        deviceHasF10_ = IsDevicesF10();
        if (deviceHasF10_) return OnKeyDown(key, repeatCount, flags);
    }
    Default();
}

// The release goes where the press went, whatever the modifiers have done since.
void CVelm_TerminalView::OnSysKeyUp(UINT key, UINT /*repeatCount*/, UINT /*flags*/) {
    OnKeyUp(key);
    if (key != VK_F10 || !std::exchange(deviceHasF10_, false)) Default();
}

}  // namespace velm
