// The view's message map, its life and its timers.
#include "shell/terminal_view.h"

#include "core/display/painting.h"
#include "core/display/window_size.h"
#include "core/display/window_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/window_messages.h"
#include "core/input/paste.h"
#include "core/startup.h"
#include "framework/application.h"
#include "framework/standard_ids.h"
#include "resources/resource.h"
#include "shell/keyboard_hook.h"
#include "shell/terminal_lock.h"

namespace velm {
namespace {

void ShutDownUnusedTerminal() {
    if (!TheTerminalView) ShutDownTerminal();
}

}  // namespace

const MessageMap& CVelm_TerminalView::GetMessageMap() const {
    using View = CVelm_TerminalView;
    static const MessageMap map{
        CView::GetMessageMap(),
        on::Message<WM_CREATE>(&View::OnCreate),
        on::Message<WM_DESTROY>(&View::OnDestroy),
        on::Message<WM_SIZE>(&View::OnSize),
        on::Message<WM_MOVE>(&View::OnMove),
        on::Message<WM_PAINT>(&View::OnPaint),
        on::Message<WM_ERASEBKGND>(&View::OnEraseBkgnd),
        on::Message<WM_TIMER>(&View::OnTimer),
        on::Message<WM_SETFOCUS>(&View::OnSetFocus),
        on::Message<WM_KILLFOCUS>(&View::OnKillFocus),
        on::Message<WM_CHAR>(&View::OnChar),
        on::Message<WM_KEYDOWN>(&View::OnKeyDown),
        on::Message<WM_KEYUP>(&View::OnKeyUp),
        on::Message<WM_SYSKEYDOWN>(&View::OnSysKeyDown),
        on::Message<WM_SYSKEYUP>(&View::OnSysKeyUp),
        on::Message<WM_VSCROLL>(&View::OnVScroll),
        on::Message<WM_HSCROLL>(&View::OnHScroll),
        on::Message<WM_MOUSEWHEEL>(&View::OnMouseWheel),
        on::Message<WM_MOUSEMOVE>(&View::OnMouseMove),
        on::Message<WM_LBUTTONDOWN>(&View::OnLButtonDown),
        on::Message<WM_LBUTTONUP>(&View::OnLButtonUp),
        on::Message<WM_LBUTTONDBLCLK>(&View::OnLButtonDblClk),
        on::Message<WM_CAPTURECHANGED>(&View::OnCaptureChanged),
        on::Message<WM_CONTEXTMENU>(&View::OnContextMenu),
        on::Message<WM_CONNECTION_LOST>(&View::OnConnectionLost),
        on::Command(ID_TERM_CONNECT, &View::OnConnect),
        on::Command(ID_TERM_DISCONNECT, &View::StopSession),
        on::Command(ID_TERM_LAST_CONNECTION, &View::OnLastConnection),
        on::Command(ID_TERM_COPY, &View::OnCopy),
        on::Command(ID_TERM_PASTE, &View::OnPaste),
        on::Command(ID_TERM_CLEAR_SCREEN, &View::OnClearScreen),
        on::Command(ID_TERM_CLEAR_SCROLLBACK, &View::ClearScrollback),
        on::Command(ID_TERM_RESERVED, &View::IgnoreCommand),
        on::Command(ID_FILE_PRINT, &View::IgnoreCommand),
        on::Command(ID_FILE_PRINT_DIRECT, &View::IgnoreCommand),
        on::Command(ID_FILE_PRINT_PREVIEW, &View::IgnoreCommand),
        on::Update(ID_TERM_CONNECT, &View::OnUpdateConnect),
        on::Update(ID_TERM_LAST_CONNECTION, &View::OnUpdateConnect),
        on::Update(ID_TERM_DISCONNECT, &View::OnUpdateDisconnect),
    };
    return map;
}

// Other threads reach the core only through TheTerminalView, so it starts and ends without the
// lock.
int CVelm_TerminalView::OnCreate(const CREATESTRUCTA& creation) {
    if (CView::OnCreate(creation) == kCreationRefused) return kCreationRefused;
    if (Display.TerminalHwnd) ShutDownTerminal();  // The last window had to put that off.
    TerminalWindow.SizePending = true;
    if (!InitTerminalDefaults(GetSafeHwnd())) {
        ShutDownTerminal();
        return kCreationRefused;
    }
    {
        const TerminalLock lock;
        capture_.Restart(LineMark::OldestLine());
        TheTerminalView = this;
    }
    if (CFrameWnd* frame = AfxGetMainWnd()) frame->SetActiveView(this);
    return kCreated;
}

void CVelm_TerminalView::OnDestroy() {
    CView::OnDestroy();
    StopSession();
    RemoveKeyboardHook();
    {
        const TerminalLock lock;
        TheTerminalView = nullptr;
    }
    dragUnit_ = SelectionUnit::None;
    EndPaste();
    ReleaseDrawDC();  // That of a batch which is still under way.
    TerminalLock::WhenReleased(ShutDownUnusedTerminal);
}

void CVelm_TerminalView::OnSize(UINT type, int width, int height) {
    const TerminalLock lock;
    HandleWindowSize(type, {width, height});
}

void CVelm_TerminalView::OnMove() {
    const TerminalLock lock;
    RememberWindowPosition();
}

void CVelm_TerminalView::OnPaint() {
    const TerminalLock lock;
    PaintTerminalWindow();
}

// Painting fills what it needs.
bool CVelm_TerminalView::OnEraseBkgnd() {
    return true;
}

void CVelm_TerminalView::OnTimer(UINT_PTR id) {
    if (TerminalLock::IsHeld()) return;  // The timer will come again.
    const TerminalLock lock;
    const bool periodic =
        id == IDT_POLL || id == IDT_AUTOSCROLL || (id == IDT_CARET_BLINK && Settings.SteadyCursor);
    if (!periodic) KillTimer(GetSafeHwnd(), id);

    switch (id) {
        case IDT_POLL: ProcessReceivedBytes(); break;
        case IDT_AUTOSCROLL: AutoScroll(); break;
        case IDT_DBLCLK: doubleClickPoint_.reset(); break;
        case IDT_PASTE_DELAY: PastePump(); break;
        case IDT_CARET_BLINK:
            // Restarts the blink cycle before the caret would hide.
            if (Settings.SteadyCursor) SetCaretBlinkTime(GetCaretBlinkTime());
            break;
        default: break;
    }
}

}  // namespace velm
