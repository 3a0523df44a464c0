// Selecting with the left button, unless the device has asked for the mouse.
#include <cstdlib>

#include "core/display/viewport.h"
#include "core/display/window_state.h"
#include "core/engine/replies/mouse_reports.h"
#include "core/engine/seam/caret.h"
#include "core/engine/seam/input.h"
#include "core/engine/selection/url_opening.h"
#include "core/engine/window_messages.h"
#include "shell/terminal_lock.h"
#include "shell/terminal_view.h"

namespace velm {
namespace {

constexpr UINT kAutoScrollPeriodMs = 100;

bool DeviceTakes(MouseEvent event, POINT point) {
    return SendMouseEvent(event, MouseButton::Left, point.x, point.y);
}

}  // namespace

void CVelm_TerminalView::OnMouseMove(UINT /*flags*/, POINT point) {
    const TerminalLock lock;
    if (!DeviceTakes(MouseEvent::Motion, point)) ExtendSelection(point.x, point.y, dragUnit_);
}

void CVelm_TerminalView::OnLButtonDown(UINT /*flags*/, POINT point) {
    OnMouseButtonDown(point);
    SetFocus();
}

void CVelm_TerminalView::OnMouseButtonDown(POINT point) {
    const TerminalLock lock;
    if (DeviceTakes(MouseEvent::Press, point)) return;
    if (IsTripleClick(point)) {
        KillTimer(GetSafeHwnd(), IDT_DBLCLK);
        doubleClickPoint_.reset();
        SelectLineAt(point.y);
        BeginMouseDrag(SelectionUnit::Line);
        return;
    }
    if (dragUnit_ != SelectionUnit::None) return;
    if (IsShiftDown() && SetSelectionEnd(point.x, point.y)) {
        HoldMouse(SelectionUnit::Character);
    } else {
        StartSelection(point.x, point.y, IsAltDown());
        BeginMouseDrag(SelectionUnit::Character);
    }
}

bool CVelm_TerminalView::IsTripleClick(POINT point) const {
    return doubleClickPoint_ &&
           std::abs(point.x - doubleClickPoint_->x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
           std::abs(point.y - doubleClickPoint_->y) <= GetSystemMetrics(SM_CYDOUBLECLK);
}

void CVelm_TerminalView::OnLButtonDblClk(UINT /*flags*/, POINT point) {
    const TerminalLock lock;
    if (dragUnit_ != SelectionUnit::None) return;
    if (DeviceTakes(MouseEvent::Press, point) || OpenUrlAtPoint(point.x, point.y)) return;
    SelectWordAt(point.x, point.y);
    doubleClickPoint_ = point;
    SetTimer(GetSafeHwnd(), IDT_DBLCLK, GetDoubleClickTime(), nullptr);
    BeginMouseDrag(SelectionUnit::Word);
}

void CVelm_TerminalView::OnLButtonUp(UINT /*flags*/, POINT point) {
    {
        const TerminalLock lock;
        DeviceTakes(MouseEvent::Release, point);
        if (dragUnit_ == SelectionUnit::None) return;
        EndMouseDrag();
    }
    Default();
}

// Without the capture the release may never come, and the view would scroll for ever.
void CVelm_TerminalView::OnCaptureChanged(WPARAM /*unused*/, LPARAM newOwner) {
    const TerminalLock lock;
    const bool lost = reinterpret_cast<HWND>(newOwner) != GetSafeHwnd();
    if (lost && dragUnit_ != SelectionUnit::None) EndMouseDrag();
}

void CVelm_TerminalView::HoldMouse(SelectionUnit unit) {
    dragUnit_ = unit;
    SetCapture(GetSafeHwnd());
}

void CVelm_TerminalView::BeginMouseDrag(SelectionUnit unit) {
    HoldMouse(unit);
    SetTimer(GetSafeHwnd(), IDT_AUTOSCROLL, kAutoScrollPeriodMs, nullptr);
}

void CVelm_TerminalView::EndMouseDrag() {
    dragUnit_ = SelectionUnit::None;
    KillTimer(GetSafeHwnd(), IDT_AUTOSCROLL);
    if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
    ShowTerminalCaret();
    FinishSelection();
}

void CVelm_TerminalView::AutoScroll() {
    POINT point{};
    if (!GetCursorPos(&point)) return;
    ScreenToClient(GetSafeHwnd(), &point);
    ScrollToShowPoint(point.x, point.y);
    // A pointer at rest sends no message, yet the text under it has changed.
    const RECT cells = CellArea();
    if (!PtInRect(&cells, point)) {
        PostMessageA(GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
}

}  // namespace velm
