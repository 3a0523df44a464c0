#include "shell/options_dialog.h"

#include <array>
#include <span>
#include <string>

#include "core/engine/terminal_settings.h"
#include "framework/module_state.h"
#include "resources/resource.h"

namespace velm {
namespace {

constexpr SIZE kDialogSize{560, 430};
constexpr POINT kPageOffset{10, 40};  // From the corner of the caption strip.

// The first control of a page is the one that comes to the page origin.
constexpr std::array kWindowControls{IDC_SCROLLBACK_LABEL, IDC_SCROLLBACK,
                                     IDC_CURSOR_LABEL,     IDC_CURSOR_BLOCK,
                                     IDC_CURSOR_UNDERLINE, IDC_CURSOR_VERTICAL};
constexpr std::array kFontControls{IDC_FONT_LABEL, IDC_FONT_NAME, IDC_CHANGE_FONT};
constexpr std::array kColorsControls{
    IDC_COLOR_LABEL, IDC_RGB_LABEL, IDC_COLOR_LIST, IDC_RED_LABEL, IDC_RED,
    IDC_GREEN_LABEL, IDC_GREEN,     IDC_BLUE_LABEL, IDC_BLUE,      IDC_MODIFY_COLOR};

struct Page {
    UINT Id;
    std::span<const int> Controls;
};

constexpr std::array kPages{
    Page{IDS_PAGE_WINDOW, kWindowControls},
    Page{IDS_PAGE_FONT, kFontControls},
    Page{IDS_PAGE_COLORS, kColorsControls},
};

}  // namespace

COptionsDlg TheOptionsDlg;

COptionsDlg::COptionsDlg() : CDialog(IDD_OPTIONS) {}

const MessageMap& COptionsDlg::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        on::Command(IDC_APPLY, &COptionsDlg::IgnoreCommand),
        on::Command(IDC_DEFAULT, &COptionsDlg::IgnoreCommand),
        on::Notify(IDC_PAGE_TREE, TVN_SELCHANGEDW, &COptionsDlg::OnPageChanged),
    };
    return map;
}

void COptionsDlg::DoDataExchange() {
    BindControl(IDC_CAPTION_STRIP, captionStrip_);
    BindControl(IDC_PAGE_TREE, pageTree_);
    BindControl(IDC_SCROLLBACK, scrollbackEdit_);
}

void COptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Resize(kDialogSize, IDC_APPLY);
    HTREEITEM firstPage = FillPageTree();
    ShowScrollbackLines();
    LayoutPages();
    pageTree_.SelectItem(firstPage);
}

HTREEITEM COptionsDlg::FillPageTree() const {
    pageTree_.DeleteAllItems();
    HTREEITEM window = AddPageItem(IDS_PAGE_WINDOW, TVI_ROOT);
    AddPageItem(IDS_PAGE_FONT, window);
    AddPageItem(IDS_PAGE_COLORS, window);
    pageTree_.Expand(window);
    return window;
}

HTREEITEM COptionsDlg::AddPageItem(PageId page, HTREEITEM parent) const {
    return pageTree_.InsertItem(LoadResourceString(page), page, parent);
}

void COptionsDlg::ShowScrollbackLines() const {
    scrollbackEdit_.SetText(std::to_string(Settings.ScrollbackLines));
}

void COptionsDlg::LayoutPages() const {
    const RECT strip = GetItemRect(IDC_CAPTION_STRIP);
    const POINT origin{strip.left + kPageOffset.x, strip.top + kPageOffset.y};
    for (const Page& page : kPages) MoveGroupTo(page.Controls, origin);
}

void COptionsDlg::OnPageChanged(const NMTREEVIEWW& notice) {
    ShowPage(static_cast<PageId>(notice.itemNew.lParam));
}

void COptionsDlg::ShowPage(PageId selected) {
    captionStrip_.SetText(LoadResourceString(selected));
    for (const Page& page : kPages) ShowGroup(page.Controls, page.Id == selected);
}

}  // namespace velm
