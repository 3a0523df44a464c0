#include "framework/dialog.h"

#include <algorithm>

#include "framework/application.h"
#include "framework/controls.h"
#include "framework/module_state.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr int kLeastMargin = 4;

// Template sizes fit the font that they were made for; a substitute may run wider, and a label
// then loses its last word.
BOOL CALLBACK WidenIfClippedLabel(HWND control, LPARAM) {
    const bool isLabel = (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) != 0 &&
                         (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT;
    if (!isLabel) return TRUE;
    const ClientDC dc(control);
    const ScopedSelection font(dc.get(),
                               reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT needed{};
    DrawTextA(dc.get(), GetTextOf(control).c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE);
    const RECT present = ClientRectOf(control);
    SetWindowPos(control, nullptr, 0, 0, std::max(present.right, needed.right), present.bottom,
                 SWP_NOMOVE | kKeepOrder);
    return TRUE;
}

}  // namespace

int CDialog::DoModal() {
    if (showing_) return IDCANCEL;
    const ModuleScope scope;
    RegisterCommonControls();
    showing_ = true;
    // The wide form, so that the edits get a typed Chinese character whole, not as two bytes.
    const INT_PTR result =
        DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(templateId_), GetSafeOwner(),
                        DialogProc, reinterpret_cast<LPARAM>(this));
    showing_ = false;
    return result == IDOK ? IDOK : IDCANCEL;
}

// Only starts the dialog: from then on its messages come through the message map.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    const bool started = EnterModule(false, [&] {
        if (!dialog->SubclassWindow(window)) return false;
        dialog->OnInitDialog();
        return true;
    });
    if (!started) EndDialog(window, IDCANCEL);
    return TRUE;
}

const MessageMap& CDialog::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        on::Command(IDOK, &CDialog::OnOK),
        on::Command(IDCANCEL, &CDialog::OnCancel),
    };
    return map;
}

void CDialog::OnInitDialog() {
    DoDataExchange();
    EnumChildWindows(GetSafeHwnd(), WidenIfClippedLabel, 0);
}

void CDialog::OnOK() {
    EndDialog(GetSafeHwnd(), IDOK);
}

void CDialog::OnCancel() {
    EndDialog(GetSafeHwnd(), IDCANCEL);
}

RECT CDialog::GetItemRect(int id) const {
    RECT rect = WindowRectOf(GetItem(id));
    MapWindowPoints(HWND_DESKTOP, GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CDialog::MoveGroupTo(std::span<const int> ids, POINT origin) const {
    const RECT first = GetItemRect(ids.front());
    for (const int id : ids) {
        const RECT rect = GetItemRect(id);
        SetWindowPos(GetItem(id), nullptr, origin.x + rect.left - first.left,
                     origin.y + rect.top - first.top, 0, 0, SWP_NOSIZE | kKeepOrder);
    }
}

void CDialog::ShowGroup(std::span<const int> ids, bool shown) const {
    for (const int id : ids) ShowWindow(GetItem(id), shown ? SW_SHOW : SW_HIDE);
}

void CDialog::Resize(SIZE size, int cornerId) const {
    const RECT outer = WindowRectOf(GetSafeHwnd());
    const RECT client = ClientRectOf(GetSafeHwnd());
    const RECT corner = GetItemRect(cornerId);
    const LONG leastWidth = WidthOf(outer) - client.right + corner.right + kLeastMargin;
    const LONG leastHeight = HeightOf(outer) - client.bottom + corner.bottom + kLeastMargin;
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, std::max(size.cx, leastWidth),
                 std::max(size.cy, leastHeight), SWP_NOMOVE | kKeepOrder);
}

}  // namespace velm
