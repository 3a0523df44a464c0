#include "core/input/paste.h"

#include <algorithm>
#include <memory>

#include "core/engine/connection_state.h"
#include "core/engine/display_state.h"
#include "core/engine/seam/system.h"
#include "core/engine/sending/send_path.h"
#include "core/engine/window_messages.h"
#include "core/input/clipboard.h"

namespace velm {
namespace {

// For a byte that found its queue full, and for a paste that has had its turn.
constexpr UINT kRetryMilliseconds = 10;
// A long paste over a slow line takes minutes, for which the host must not freeze. A short one
// always goes in one turn.
constexpr std::uint32_t kTurnMilliseconds = 50;
constexpr std::size_t kBytesBetweenClockChecks = 64;

struct PasteState {
    bool InProgress = false;
    bool EchoOnly = false;
    std::unique_ptr<Clipboard> Source;
    PasteText Text;
    std::size_t Position = 0;
    std::optional<char> PendingEcho;  // Sent, but not yet taken by the echo.
    std::optional<std::uint32_t> DelayStart;
};

PasteState Paste;

void ResumeAfter(UINT milliseconds) {
    SetTimer(Display.TerminalHwnd, IDT_PASTE_DELAY, milliseconds, nullptr);
}

UINT LineDelay() {
    return std::max(Settings.PasteLineDelay, 0);
}

UINT RemainingDelay() {
    if (!Paste.DelayStart) return 0;
    return LineDelay() - std::min<UINT>(TickCount() - *Paste.DelayStart, LineDelay());
}

bool TextIsLeft() {
    return Paste.Position < Paste.Text.Bytes.size();
}

// False while the echo cannot take it.
bool FlushEcho() {
    if (Paste.PendingEcho && EchoTypedText({&*Paste.PendingEcho, 1}) > 0) Paste.PendingEcho.reset();
    return !Paste.PendingEcho;
}

// False while the send path cannot take it.
bool SendNextByte() {
    const char byte = Paste.Text.Bytes[Paste.Position];
    if (SendTypedText({&byte, 1}) == 0) return false;
    ++Paste.Position;
    if (Settings.LocalEcho) Paste.PendingEcho = byte;
    return true;
}

// True, once, at each place where the line delay applies.
bool PassesLineEnd() {
    std::deque<std::size_t>& ends = Paste.Text.LineEnds;
    if (ends.empty() || ends.front() != Paste.Position) return false;
    ends.pop_front();
    return true;
}

bool TurnIsOver(std::uint32_t start) {
    return Paste.Position % kBytesBetweenClockChecks == 0 &&
           TickCount() - start >= kTurnMilliseconds;
}

void EchoPastePump() {
    while (FlushEcho()) {
        if (!TextIsLeft()) return EndPaste();
        Paste.PendingEcho = Paste.Text.Bytes[Paste.Position++];
    }
    ResumeAfter(kRetryMilliseconds);
}

}  // namespace

bool PasteInProgress() {
    return Paste.InProgress;
}

void BeginPaste(HWND window, PasteOptions options) {
    if (Paste.InProgress) return;
    auto clipboard = std::make_unique<Clipboard>(window);
    if (const std::optional<std::string> text = clipboard->Text()) {
        BeginPaste(*text, options);
        Paste.Source = std::move(clipboard);
    }
}

void BeginPaste(std::string_view text, PasteOptions options) {
    if (Paste.InProgress) return;
    Paste = {};
    Paste.Text = PreparePaste(text, options);
    Paste.EchoOnly = options.EchoOnly;
    Paste.InProgress = true;
    // Half a character that was typed before would swallow the first byte.
    Connection.Send.State.LeadPending = false;
    Connection.Echo.State.LeadPending = false;
}

void PastePump() {
    if (!Paste.InProgress) return;
    if (Paste.EchoOnly) return EchoPastePump();
    // The timer and the tick count are different clocks, so the timer may come early.
    if (const UINT remaining = RemainingDelay(); remaining > 0) return ResumeAfter(remaining);

    const std::uint32_t start = TickCount();
    while (FlushEcho()) {
        if (PassesLineEnd() && LineDelay() > 0) {
            Paste.DelayStart = TickCount();
            return ResumeAfter(LineDelay());
        }
        if (!TextIsLeft()) return EndPaste();
        if (!SendNextByte() || TurnIsOver(start)) break;
    }
    ResumeAfter(kRetryMilliseconds);
}

void EndPaste() {
    if (Paste.InProgress) KillTimer(Display.TerminalHwnd, IDT_PASTE_DELAY);
    Paste = {};
}

}  // namespace velm
