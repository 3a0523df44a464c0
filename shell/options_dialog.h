// The options dialog: a tree of pages beside the controls of the chosen one. It shows the size of
// the scroll-back and changes no setting; no command opens it.
#pragma once

#include "framework/controls.h"
#include "framework/dialog.h"
#include "shell/infobar.h"

namespace velm {

class COptionsDlg : public CDialog {
public:
    static constexpr CRuntimeClass kClass{"COptionsDlg"};
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }

    COptionsDlg();

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange() override;
    void OnInitDialog() override;

private:
    // A page is known by the id of the string that names it.
    using PageId = UINT;

    // Gives the item of the first page.
    HTREEITEM FillPageTree() const;
    HTREEITEM AddPageItem(PageId page, HTREEITEM parent) const;
    void ShowScrollbackLines() const;
    void LayoutPages() const;
    void OnPageChanged(const NMTREEVIEWW& notice);
    void ShowPage(PageId selected);

    CInfobarCtrl captionStrip_;
    CTreeCtrl pageTree_;
    CEdit scrollbackEdit_;
};

extern COptionsDlg TheOptionsDlg;

}  // namespace velm
