#include "shell/options_dialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/engine/terminal_settings.h"
#include "resources/resource.h"
#include "tests/framework/windowing.h"
#include "tests/system/window_queries.h"

namespace velm {
namespace {

std::set<int> VisiblePageControls(HWND dialog) {
    std::set<int> ids;
    for (int id = IDC_SCROLLBACK; id <= IDC_BLUE_LABEL; ++id) {
        if (IsWindowVisible(GetDlgItem(dialog, id))) ids.insert(id);
    }
    return ids;
}

// Where the white text on the caption strip ends; 0 when it has none.
int CaptionEnd(HWND dialog) {
    HWND strip = GetDlgItem(dialog, IDC_CAPTION_STRIP);
    UpdateWindow(strip);
    const ClientDC dc(strip);
    const RECT client = ClientRectOf(strip);
    for (int x = client.right - 1; x > 0; --x) {
        if (GetPixel(dc.get(), x, client.bottom / 2) != GetSysColor(COLOR_BTNSHADOW)) return x;
    }
    return 0;
}

TEST(OptionsDialogTest, TheTreeChoosesAmongStackedPages) {
    const auto browse = [](HWND dialog) {
        EXPECT_EQ(VisiblePageControls(dialog), (std::set{1022, 1023, 1024, 1025, 1032, 1033}));
        const int windowCaptionEnd = CaptionEnd(dialog);

        SendDlgItemMessageA(dialog, IDC_PAGE_TREE, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(VisiblePageControls(dialog), (std::set{1026, 1034, 1035}));
        EXPECT_GT(CaptionEnd(dialog), 0);
        EXPECT_LT(CaptionEnd(dialog), windowCaptionEnd);

        SendDlgItemMessageA(dialog, IDC_PAGE_TREE, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(VisiblePageControls(dialog),
                  (std::set{1027, 1028, 1029, 1030, 1031, 1036, 1037, 1038, 1039, 1040}));

        const RECT strip = WindowRectOf(GetDlgItem(dialog, IDC_CAPTION_STRIP));
        for (const int first : {IDC_SCROLLBACK_LABEL, IDC_FONT_LABEL, IDC_COLOR_LABEL}) {
            const RECT label = WindowRectOf(GetDlgItem(dialog, first));
            EXPECT_EQ(label.left - strip.left, 10);
            EXPECT_EQ(label.top - strip.top, 40);
        }
    };
    const DialogScripts user{browse, browse};
    TheOptionsDlg.DoModal();
    TheOptionsDlg.DoModal();
}

TEST(OptionsDialogTest, ALongCaptionEndsBeforeTheEdgeOfItsStrip) {
    const DialogScripts user{[](HWND dialog) {
        HWND strip = GetDlgItem(dialog, IDC_CAPTION_STRIP);
        dynamic_cast<CInfobarCtrl&>(*CWnd::FromHandlePermanent(strip))
            .SetText(std::string(200, 'W') + "\\WW");
        const int gap = ClientRectOf(strip).right - CaptionEnd(dialog);
        EXPECT_GT(gap, 18);
        EXPECT_LT(gap, 50);
    }};
    TheOptionsDlg.DoModal();
}

TEST(OptionsDialogTest, LabelsAreWideEnoughInWhateverFontStandsIn) {
    const DialogScripts user{[](HWND dialog) {
        const ClientDC dc(dialog);
        const ScopedSelection font(dc.get(),
                                   reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
        for (int id = IDC_SCROLLBACK_LABEL; id <= IDC_BLUE_LABEL; ++id) {
            const std::string text = TextOf(GetDlgItem(dialog, id));
            SIZE needed{};
            GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &needed);
            EXPECT_GE(ClientRectOf(GetDlgItem(dialog, id)).right, needed.cx) << text;
        }
    }};
    TheOptionsDlg.DoModal();
}

TEST(OptionsDialogTest, ShowsTheScrollbackSizeAndChangesNothing) {
    const DialogScripts user{[](HWND dialog) {
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_SCROLLBACK)), "10000");
        SetDlgItemTextA(dialog, IDC_SCROLLBACK, "5");
        for (const int button : {IDC_APPLY, IDC_DEFAULT, IDOK}) Click(dialog, button);
    }};
    EXPECT_EQ(TheOptionsDlg.DoModal(), IDOK);
    EXPECT_EQ(Settings.ScrollbackLines, 10'000);
}

}  // namespace
}  // namespace velm
