#include "core/display/caret.h"

#include <windows.h>

#include <imm.h>

#include <utility>

#include "core/display/output_batch.h"
#include "core/display/painting.h"
#include "core/display/window_state.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/window_messages.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr int kThinCaret = 2;  // The bar's width and the underline's height.

bool RecreatePutOff = false;

bool HasCaret() {
    return TerminalWindow.WindowActive || Settings.InactiveCaret;
}

// A thread has one caret. Without the focus it is the host's, and making ours would destroy it.
bool OwnsSystemCaret() {
    return Display.TerminalHwnd && GetFocus() == Display.TerminalHwnd;
}

RECT CursorCell() {
    const PixelPoint at = CellToPixel(Display.CursorColumn, Display.CursorLine);
    const int width = Display.CellWidth * (Display.WideCaret ? 2 : 1);
    return {at.X, at.Y, at.X + width, at.Y + Display.CellHeight};
}

RECT CaretArea() {
    RECT area = CursorCell();
    if (Settings.CursorShape == CursorShape::Bar) area.right = area.left + kThinCaret;
    if (Settings.CursorShape == CursorShape::Underline) area.top = area.bottom - kThinCaret;
    return area;
}

bool IsInputMethodOpen() {
    HIMC context = ImmGetContext(Display.TerminalHwnd);
    const bool open = ImmGetOpenStatus(context) != FALSE;
    ImmReleaseContext(Display.TerminalHwnd, context);
    return open;
}

// Null is a solid caret, 1 a grey one.
HBITMAP CaretPattern() {
    const bool grey = Settings.CursorShape != CursorShape::Bar &&
                      Settings.PermissionBits.Has(Permission::GreyCaretWithIme) &&
                      IsInputMethodOpen();
    return grey ? reinterpret_cast<HBITMAP>(1) : nullptr;
}

// It is made anew each time, because its width follows the character under the cursor.
void ShowSystemCaret() {
    if (!OwnsSystemCaret()) return;
    const RECT area = CaretArea();
    CreateCaret(Display.TerminalHwnd, CaretPattern(), WidthOf(area), HeightOf(area));
    SetCaretPos(area.left, area.top);
    ShowCaret(Display.TerminalHwnd);
}

// It has a context of its own, so that drawing under way keeps its colours.
void DrawHollowCaret(bool draw) {
    if (!Settings.InactiveCaret || TerminalWindow.PictureBackgroundOn || !Display.TerminalHwnd) {
        return;
    }
    const ClientDC dc(Display.TerminalHwnd);
    const UniqueBrush brush(
        CreateSolidBrush(draw ? Settings.VtColorPair.Fore : Settings.VtColorPair.Back));
    const RECT cell = CursorCell();
    FrameRect(dc.get(), &cell, brush.get());
}

// The view restarts the blinking at each tick, before the caret would go off.
UINT SteadyCaretPeriod() {
    return GetCaretBlinkTime() * 2 / 3;
}

}  // namespace

bool IsCaretShown() {
    return !TerminalWindow.CaretHidden && HasCaret();
}

void HideTerminalCaret() {
    if (!IsCaretShown()) return;
    if (!TerminalWindow.WindowActive) {
        DrawHollowCaret(false);
    } else if (Display.TerminalHwnd) {
        HideCaret(Display.TerminalHwnd);
    }
    TerminalWindow.CaretHidden = true;
}

void ShowTerminalCaret() {
    if (!HasCaret() || !Display.CursorEnabled) return;
    if (TerminalWindow.WindowActive) {
        ShowSystemCaret();
    } else {
        DrawHollowCaret(true);
    }
    TerminalWindow.CaretHidden = false;
}

void RepositionCaret() {
    if (IsCaretShown()) ShowTerminalCaret();
}

void RecreateCaret() {
    if (!TerminalWindow.WindowActive) return;
    if (InOutputBatch()) {
        RecreatePutOff = true;
        return;
    }
    ShowTerminalCaret();
    if (Display.CursorEnabled && Settings.SteadyCursor) {
        SetTimer(Display.TerminalHwnd, IDT_CARET_BLINK, SteadyCaretPeriod(), nullptr);
    }
    InvalidateCursorCell(true);
}

void CatchUpCaret() {
    if (std::exchange(RecreatePutOff, false)) RecreateCaret();
}

void DestroyTerminalCaret() {
    DestroyCaret();
    if (Settings.SteadyCursor) KillTimer(Display.TerminalHwnd, IDT_CARET_BLINK);
}

void InvalidateCursorCell(bool always) {
    if (TerminalWindow.PictureBackgroundOn) return;
    const bool outlined = Settings.InactiveCaret && !TerminalWindow.WindowActive;
    if (always || outlined) InvalidateArea(CursorCell());
}

void SetTerminalActive(bool active) {
    TerminalWindow.WindowActive = active;
    if (!active) return;
    if (IsCaretShown()) {
        DrawHollowCaret(false);
        InvalidateCursorCell(true);
    }
    SetFocus(Display.TerminalHwnd);
}

}  // namespace velm
