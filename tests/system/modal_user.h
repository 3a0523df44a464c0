// The person who deals with the boxes, dialogs and menus that the library shows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "connection/remote_host_settings.h"

namespace velm {

struct ShownBox {
    std::string Caption;
    std::string Text;
    bool ErrorIcon = true;

    bool operator==(const ShownBox&) const = default;
};

// The connection dialog while it is on the screen.
class ShownDialog {
public:
    enum Control {
        kProtocolList = 1007,
        kPortList = 1008,
        kBaudRateList = 1009,
        kHostEdit = 1016,
        kPortEdit = 1017,
        kUserEdit = 1042,
        kPasswordEdit = 1044,
    };

    explicit ShownDialog(HWND window) : window_(window) {}

    std::string Caption() const;
    std::string Text(Control control) const;
    void Choose(Control list, const std::string& entry) const;
    void Enter(const RemoteHostSettings& login) const;
    // IDOK or IDCANCEL.
    void Press(int button) const;

private:
    HWND window_;
};

// Acts from inside the modal loops of the thread that made it. Unless told otherwise, it confirms
// each box, cancels each dialog and closes each menu.
class ModalUser {
public:
    ModalUser();
    ~ModalUser();
    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

    // Each runs once. A dialog's script presses a button; boxes and menus close after theirs.
    std::function<void()> OnNextBox;
    std::function<void(const ShownDialog&)> OnNextDialog;
    std::function<void(HMENU, const RECT&)> OnNextMenu;

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    std::vector<ShownBox> TakeBoxes() { return std::exchange(boxes_, {}); }
    int DialogsSeen() const { return dialogsSeen_; }

private:
    static void CALLBACK LookAround(HWND, UINT, UINT_PTR, DWORD);
    void Notice(HWND window);
    void AnswerBox(HWND box);
    void AnswerDialog(HWND window);
    void AnswerMenu(HWND popup);

    UINT_PTR timer_;
    std::vector<ShownBox> boxes_;
    int dialogsSeen_ = 0;
};

}  // namespace velm
