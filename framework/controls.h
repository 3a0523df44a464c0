// The standard controls.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "framework/window.h"

namespace velm {

// Makes the window classes of the tree, the toolbar and the tool tips available.
void RegisterCommonControls();

class CStatic : public CWnd {};

class CEdit : public CWnd {
public:
    void LimitText(std::size_t characters) const;
    // For EN_CHANGE: deletes what was entered last, until the text fits so many bytes.
    void TakeBackExcess(std::size_t maxBytes);

private:
    bool takingBack_ = false;
};

class CComboBox : public CWnd {
public:
    void ResetContent() const;
    void AddString(const std::string& text) const;

    std::optional<int> GetCurSel() const;
    // An index that the list does not have leaves no selection.
    void SetCurSel(int index) const;

    // The first entry that is, or begins with, the text; case is ignored.
    std::optional<int> FindStringExact(const std::string& text) const;
    std::optional<int> FindString(const std::string& prefix) const;

    // Makes the opened list tall enough for so many entries, whatever its template says.
    void SetMinVisibleItems(int count) const;
};

class CTreeCtrl : public CWnd {
public:
    void DeleteAllItems() const;
    // As the last child of `parent`.
    HTREEITEM InsertItem(std::string text, LPARAM data, HTREEITEM parent) const;
    void Expand(HTREEITEM item) const;
    void SelectItem(HTREEITEM item) const;
};

}  // namespace velm
