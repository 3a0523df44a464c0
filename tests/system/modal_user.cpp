#include "tests/system/modal_user.h"

#include "tests/system/window_queries.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr UINT kLookIntervalMs = 10;
constexpr char kDialogClass[] = "#32770";
constexpr char kMenuClass[] = "#32768";
constexpr char kAnsweredMark[] = "Answered";

ModalUser* theUser = nullptr;

BOOL CALLBACK CollectIfVisible(HWND window, LPARAM list) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

ShownBox ReadBox(HWND box) {
    ShownBox shown{.Caption = TextOf(box), .Text = {}, .ErrorIcon = false};
    for (const HWND child : ChildrenOf(box)) {
        if (ClassOf(child) != "Static") continue;
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            const auto icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
            shown.ErrorIcon = icon == LoadIconA(nullptr, IDI_ERROR);
        } else {
            shown.Text = TextOf(child);
        }
    }
    return shown;
}

}  // namespace

std::string ShownDialog::Caption() const {
    return TextOf(window_);
}

std::string ShownDialog::Text(Control control) const {
    return TextOf(GetDlgItem(window_, control));
}

void ShownDialog::Choose(Control list, const std::string& entry) const {
    const HWND control = GetDlgItem(window_, list);
    const LRESULT index =
        SendMessageA(control, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(entry.c_str()));
    SendMessageA(control, CB_SETCURSEL, index, 0);
    SendMessageA(window_, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
}

void ShownDialog::Enter(const RemoteHostSettings& login) const {
    Choose(kProtocolList, "SSH2");
    SetDlgItemTextA(window_, kHostEdit, login.Host.Text());
    SetDlgItemInt(window_, kPortEdit, login.Port, TRUE);
    SetDlgItemTextA(window_, kUserEdit, login.User.Text());
    SetDlgItemTextA(window_, kPasswordEdit, login.Password.Text());
}

void ShownDialog::Press(int button) const {
    PostMessageA(window_, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window_, button)));
}

ModalUser::ModalUser() : timer_(SetTimer(nullptr, 0, kLookIntervalMs, LookAround)) {
    theUser = this;
}

ModalUser::~ModalUser() {
    KillTimer(nullptr, timer_);
    theUser = nullptr;
}

void ModalUser::LookAround(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectIfVisible, reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) {
        if (theUser) theUser->Notice(window);
    }
}

void ModalUser::Notice(HWND window) {
    const std::string windowClass = ClassOf(window);
    if (windowClass != kDialogClass && windowClass != kMenuClass) return;
    if (GetPropA(window, kAnsweredMark)) return;
    SetPropA(window, kAnsweredMark, window);
    if (windowClass == kMenuClass) {
        AnswerMenu(window);
    } else if (GetDlgItem(window, ShownDialog::kProtocolList)) {
        AnswerDialog(window);
    } else {
        AnswerBox(window);
    }
}

void ModalUser::AnswerBox(HWND box) {
    boxes_.push_back(ReadBox(box));
    if (const auto script = std::exchange(OnNextBox, nullptr)) script();
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

void ModalUser::AnswerDialog(HWND window) {
    ++dialogsSeen_;
    const ShownDialog dialog(window);
    if (const auto script = std::exchange(OnNextDialog, nullptr)) {
        script(dialog);
    } else {
        dialog.Press(IDCANCEL);
    }
}

void ModalUser::AnswerMenu(HWND popup) {
    if (const auto script = std::exchange(OnNextMenu, nullptr)) {
        script(reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)),
               WindowRectOf(popup));
    }
    EndMenu();
}

}  // namespace velm
