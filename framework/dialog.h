// A modal dialog made from a resource of this module.
#pragma once

#include <span>

#include "framework/window.h"

namespace velm {

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId) : templateId_(templateId) {}

    // IDOK when the user confirmed. IDCANCEL in every other case, and at once when the dialog is
    // already showing.
    int DoModal();
    bool IsShowing() const { return showing_; }

protected:
    const MessageMap& GetMessageMap() const override;

    // Binds the member controls.
    virtual void DoDataExchange() {}
    // The focus goes to the first control afterwards.
    virtual void OnInitDialog();
    void OnOK();
    void OnCancel();

    HWND GetItem(int id) const { return GetDlgItem(GetSafeHwnd(), id); }
    void BindControl(int id, CWnd& control) const { control.SubclassWindow(GetItem(id)); }

    // In the dialog's client coordinates.
    RECT GetItemRect(int id) const;
    // Moves the controls together, so that the first of them comes to `origin`.
    void MoveGroupTo(std::span<const int> ids, POINT origin) const;
    void ShowGroup(std::span<const int> ids, bool shown) const;
    // To an outer size in pixels, or more where a large font would push the control `cornerId`
    // out of sight.
    void Resize(SIZE size, int cornerId) const;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    bool showing_ = false;
};

}  // namespace velm
