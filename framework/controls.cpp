#include "framework/controls.h"

#include <utility>

#include "win32/gdi.h"

namespace velm {
namespace {

constexpr WPARAM kFromTheStart = static_cast<WPARAM>(-1);

std::optional<int> IndexOf(LRESULT result) {
    return result == CB_ERR ? std::nullopt : std::optional(static_cast<int>(result));
}

LPARAM AsParameter(const void* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

}  // namespace

void RegisterCommonControls() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
}

void CEdit::LimitText(std::size_t characters) const {
    Send(EM_LIMITTEXT, characters);
}

void CEdit::TakeBackExcess(std::size_t maxBytes) {
    if (std::exchange(takingBack_, true)) return;  // Each deletion is a change too.
    for (std::size_t size = GetText().size(); size > maxBytes;) {
        Send(WM_CHAR, '\b');
        const std::size_t before = std::exchange(size, GetText().size());
        if (size == before) break;
    }
    takingBack_ = false;
}

void CComboBox::ResetContent() const {
    Send(CB_RESETCONTENT);
}

void CComboBox::AddString(const std::string& text) const {
    Send(CB_ADDSTRING, 0, AsParameter(text.c_str()));
}

std::optional<int> CComboBox::GetCurSel() const {
    return IndexOf(Send(CB_GETCURSEL));
}

void CComboBox::SetCurSel(int index) const {
    const bool exists = index >= 0 && index < Send(CB_GETCOUNT);
    Send(CB_SETCURSEL, exists ? index : CB_ERR);
}

std::optional<int> CComboBox::FindStringExact(const std::string& text) const {
    return IndexOf(Send(CB_FINDSTRINGEXACT, kFromTheStart, AsParameter(text.c_str())));
}

std::optional<int> CComboBox::FindString(const std::string& prefix) const {
    return IndexOf(Send(CB_FINDSTRING, kFromTheStart, AsParameter(prefix.c_str())));
}

void CComboBox::SetMinVisibleItems(int count) const {
    const RECT closed = WindowRectOf(GetSafeHwnd());
    const int listHeight =
        count * static_cast<int>(Send(CB_GETITEMHEIGHT)) + 2 * GetSystemMetrics(SM_CYEDGE);
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, WidthOf(closed), HeightOf(closed) + listHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTreeCtrl::DeleteAllItems() const {
    Send(TVM_DELETEITEM, 0, AsParameter(TVI_ROOT));
}

HTREEITEM CTreeCtrl::InsertItem(std::string text, LPARAM data, HTREEITEM parent) const {
    TVINSERTSTRUCTA insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = TVI_LAST;
    insertion.item.mask = TVIF_TEXT | TVIF_PARAM;
    insertion.item.pszText = text.data();
    insertion.item.lParam = data;
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, AsParameter(&insertion)));
}

void CTreeCtrl::Expand(HTREEITEM item) const {
    Send(TVM_EXPAND, TVE_EXPAND, AsParameter(item));
}

void CTreeCtrl::SelectItem(HTREEITEM item) const {
    Send(TVM_SELECTITEM, TVGN_CARET, AsParameter(item));
}

}  // namespace velm
