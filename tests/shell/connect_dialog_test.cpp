#include "shell/connect_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/framework/windowing.h"
#include "tests/system/window_queries.h"
#include "win32/gdi.h"

namespace velm {
namespace {

using Texts = std::vector<std::string>;

// Stands in for the machine's registry, in this process only.
class FakeMachineKey {
public:
    FakeMachineKey() : root_(MakeKey(HKEY_CURRENT_USER, kPath)) {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_.get());
    }
    ~FakeMachineKey() {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegDeleteTreeA(HKEY_CURRENT_USER, kPath);
    }

    void ListPorts(const Texts& ports) const {
        const UniqueKey key = MakeKey(root_.get(), R"(Hardware\DeviceMap\SerialComm)");
        RegDeleteTreeA(key.get(), nullptr);
        char name[] = "A";
        for (const std::string& port : ports) {
            RegSetKeyValueA(key.get(), nullptr, name, REG_SZ, port.c_str(), port.size() + 1);
            ++name[0];
        }
    }

private:
    static constexpr const char* kPath = R"(Software\VelmTestMachine)";

    static UniqueKey MakeKey(HKEY parent, const char* path) {
        HKEY key = nullptr;
        RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr);
        return UniqueKey(key);
    }

    UniqueKey root_;
};

Texts EntriesOf(HWND dialog, int list) {
    Texts entries;
    char text[64];
    while (SendDlgItemMessageA(dialog, list, CB_GETLBTEXT, entries.size(),
                               reinterpret_cast<LPARAM>(text)) != CB_ERR) {
        entries.emplace_back(text);
    }
    return entries;
}

void Choose(HWND dialog, int list, int index) {
    SendDlgItemMessageA(dialog, list, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, list)));
}

void PressKey(HWND dialog, WPARAM key) {
    MSG press{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    IsDialogMessageA(dialog, &press);
}

void Confirm(HWND dialog) {
    Click(dialog, IDOK);
}

class ConnectDialogTest : public testing::Test {
protected:
    int Show(const DialogScripts::Script& script) {
        const DialogScripts user{script};
        return dialog_.DoModal();
    }

    std::string Result() const {
        return dialog_.GetProtocolLetter() + dialog_.MakeConnectionString();
    }

    UniqueWindow host_ = MakeHostWindow();
    FakeMachineKey machine_;
    CConnectDlg dialog_;
};

TEST_F(ConnectDialogTest, ListsTheChoicesAndReadsThemBack) {
    machine_.ListPorts({"COM3", std::string(300, 'x'), "COM12"});
    const int result = Show([](HWND dialog) {
        EXPECT_EQ(EntriesOf(dialog, IDC_PROTOCOL), (Texts{"Serial", "SSH2"}));
        EXPECT_EQ(EntriesOf(dialog, IDC_SERIAL_PORT), (Texts{"COM3", "COM12"}));
        EXPECT_EQ(EntriesOf(dialog, IDC_PARITY), (Texts{"None", "Odd", "Even", "Mark", "Space"}));
        EXPECT_EQ(EntriesOf(dialog, IDC_DATA_BITS), (Texts{"5", "6", "7", "8"}));
        EXPECT_EQ(EntriesOf(dialog, IDC_STOP_BITS), (Texts{"1", "1.5", "2"}));
        EXPECT_EQ(EntriesOf(dialog, IDC_FLOW_CONTROL), (Texts{"Hardware", "Software", "None"}));
        EXPECT_EQ(EntriesOf(dialog, IDC_BAUD_RATE).size(), 18U);

        RECT opened{};
        SendDlgItemMessageA(dialog, IDC_BAUD_RATE, CB_GETDROPPEDCONTROLRECT, 0,
                            reinterpret_cast<LPARAM>(&opened));
        EXPECT_GE(HeightOf(opened),
                  18 * SendDlgItemMessageA(dialog, IDC_BAUD_RATE, CB_GETITEMHEIGHT, 0, 0));

        Choose(dialog, IDC_SERIAL_PORT, 1);
        Choose(dialog, IDC_BAUD_RATE, 11);
        Choose(dialog, IDC_DATA_BITS, 2);
        Choose(dialog, IDC_PARITY, 4);
        Choose(dialog, IDC_STOP_BITS, 1);
        Choose(dialog, IDC_FLOW_CONTROL, 0);
        Confirm(dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Result(), "c12 115200 7 1 4 0");
}

TEST_F(ConnectDialogTest, SelectsTheEntriesNearestToTheStoredValues) {
    const struct {
        const char* Name;
        Texts Ports;
        const char* Stored;
        const char* Confirmed;
    } cases[] = {
        {"exact before prefix", {"COM10", "COM1"}, "c1 57600 5 2 3 1", "c1 57600 5 2 3 1"},
        {"prefix", {"COM2", "COM10"}, "c1 12 8 0 0 2", "c10 1200 8 0 0 2"},
        {"nothing matches", {"COM4", "COM5"}, "c9 300 9 3 5 7", "c4 9600 8 0 0 7"},
        {"name without a number", {"X"}, "c9 600 8 0 0 2", "c0 600 8 0 0 2"},
    };
    for (const auto& c : cases) {
        machine_.ListPorts(c.Ports);
        dialog_.LoadConnectionString(c.Stored);
        Show(Confirm);
        EXPECT_EQ(Result(), c.Confirmed) << c.Name;
    }
}

TEST_F(ConnectDialogTest, AMissingPortKeyIsSilentAndAnEmptyOneIsReported) {
    dialog_.LoadConnectionString("c7 300 8 0 0 2");
    Show(Confirm);
    EXPECT_EQ(Result(), "c7 9600 8 0 0 2");

    machine_.ListPorts({});
    dialog_.LoadConnectionString("c7 300");
    const auto readBox = [](HWND box) {
        EXPECT_EQ(TextOf(box), "Velm_Terminal");
        std::string texts;
        for (HWND control : ChildrenOf(box)) texts += TextOf(control);
        EXPECT_NE(texts.find("COM 初始化失败"), std::string::npos);
    };
    const auto confirm = [&](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(host_.get())) << "the box has ended the dialog's modality";
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_PROTOCOL));
        Confirm(dialog);
    };
    const DialogScripts user{readBox, confirm};
    EXPECT_EQ(dialog_.DoModal(), IDOK);
    EXPECT_EQ(Result(), "c7 300 8 0 0 2");
}

TEST_F(ConnectDialogTest, CancelKeepsOnlyTheSwitchOfProtocol) {
    const int result = Show([](HWND dialog) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_HOST)));
        Choose(dialog, IDC_PROTOCOL, 1);
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_HOST)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_BAUD_RATE)));
        EXPECT_EQ(WindowRectOf(GetDlgItem(dialog, IDC_HOST_LABEL)).top,
                  WindowRectOf(GetDlgItem(dialog, IDC_SERIAL_PORT_LABEL)).top);
        SetDlgItemTextA(dialog, IDC_HOST, "typed");
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Result(), "s\a22\a\a");
}

TEST_F(ConnectDialogTest, OkReadsOnlyTheChosenProtocol) {
    dialog_.LoadConnectionString("c7 300 9 0 0 2");
    Show([](HWND dialog) {
        Choose(dialog, IDC_PROTOCOL, 1);
        Confirm(dialog);
    });
    dialog_.LoadConnectionString("c");
    EXPECT_EQ(Result(), "c7 300 9 0 0 2");
}

TEST_F(ConnectDialogTest, TheKeyboardGoesThroughTheShownGroupAndConfirms) {
    const auto tabTo = [](const std::vector<int>& stops) {
        return [stops](HWND dialog) {
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_PROTOCOL);
            for (const int stop : stops) {
                PressKey(dialog, VK_TAB);
                EXPECT_EQ(GetDlgCtrlID(GetFocus()), stop);
            }
            PressKey(dialog, VK_RETURN);
        };
    };
    EXPECT_EQ(Show(tabTo({IDC_SERIAL_PORT, IDC_BAUD_RATE, IDC_DATA_BITS, IDC_PARITY, IDC_STOP_BITS,
                          IDC_FLOW_CONTROL, IDOK, IDCANCEL, IDC_PROTOCOL})),
              IDOK);
    dialog_.LoadConnectionString("s");
    EXPECT_EQ(Show(tabTo({IDC_HOST, IDC_SSH_PORT, IDC_USER, IDC_PASSWORD})), IDOK);
}

TEST_F(ConnectDialogTest, EditsALogin) {
    dialog_.LoadConnectionString("sboard\a2222\aroot\asecret");
    dialog_.LoadConnectionString("tignored");
    Show([](HWND dialog) {
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_SSH_PORT)), "2222");
        EXPECT_NE(SendDlgItemMessageA(dialog, IDC_PASSWORD, EM_GETPASSWORDCHAR, 0, 0), 0);
        SetDlgItemTextA(dialog, IDC_SSH_PORT, "none");
        SetDlgItemTextA(dialog, IDC_USER, "用户");
        Confirm(dialog);
    });
    EXPECT_EQ(Result(), "sboard\a0\a用户\asecret");
}

TEST_F(ConnectDialogTest, EditsTakeNoMoreBytesThanTheirFields) {
    dialog_.LoadConnectionString("s");
    Show([](HWND dialog) {
        const std::string almostFull(TextField::kMaxLength - 3, 'a');
        for (const int id : {IDC_HOST, IDC_USER, IDC_PASSWORD}) {
            HWND edit = GetDlgItem(dialog, id);
            SetWindowTextA(edit, almostFull.c_str());
            SendMessageA(edit, WM_KEYDOWN, VK_END, 0);
            for (const wchar_t typed : std::wstring(L"终端bc"))
                SendMessageW(edit, WM_CHAR, typed, 1);
            EXPECT_EQ(TextOf(edit), almostFull + "终b") << id;
        }
    });
}

TEST_F(ConnectDialogTest, AFullEditRefusesAnInsertionAndKeepsItsEnd) {
    const std::string almostFull = "密码" + std::string(TextField::kMaxLength - 6, 'a') + 'z';
    dialog_.LoadConnectionString("shost\a22\auser\a" + almostFull);
    Show([&](HWND dialog) {
        HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
        SendMessageA(edit, WM_KEYDOWN, VK_HOME, 0);
        for (const wchar_t typed : std::wstring(L"终bc")) SendMessageW(edit, WM_CHAR, typed, 1);
        EXPECT_EQ(TextOf(edit), 'b' + almostFull);

        // As a paste does.
        const std::wstring pasted(TextField::kMaxLength, L'终');
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
        EXPECT_EQ(TextOf(edit).size(), TextField::kMaxLength);
    });
}

TEST_F(ConnectDialogTest, SettingsModeChangesTheLabelsAndLasts) {
    const auto expectLabels = [&](const char* caption, const char* button) {
        Show([&](HWND dialog) {
            EXPECT_EQ(TextOf(dialog), caption);
            EXPECT_EQ(TextOf(GetDlgItem(dialog, IDOK)), button);
        });
    };
    expectLabels("连接", "连接");
    dialog_.SetSettingsMode(true);
    expectLabels("设置", "确定");
    expectLabels("设置", "确定");
}

TEST_F(ConnectDialogTest, ASecondUseWhileItShowsChangesNothing) {
    const int result = Show([&](HWND dialog) {
        dialog_.LoadConnectionString("sother\a1\a\a");
        EXPECT_EQ(dialog_.DoModal(), IDCANCEL);
        Confirm(dialog);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Result(), "c1 9600 8 0 0 2");
}

TEST_F(ConnectDialogTest, ShowsAgainAfterItWasDestroyedWithItsOwner) {
    EXPECT_EQ(Show([&](HWND) { host_.reset(); }), IDCANCEL);
    EXPECT_EQ(Show(Confirm), IDOK);
}

}  // namespace
}  // namespace velm
