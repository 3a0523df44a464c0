// Opening and ending the view's session with a device.
#include <algorithm>
#include <memory>

#include "connection/serial_protocol.h"
#include "connection/ssh_protocol.h"
#include "core/engine/buffer/resize.h"
#include "core/engine/commands/reset.h"
#include "core/engine/window_messages.h"
#include "core/input/paste.h"
#include "framework/application.h"
#include "shell/connect_dialog.h"
#include "shell/host_ini.h"
#include "shell/message_queue.h"
#include "shell/terminal_lock.h"
#include "shell/terminal_view.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr UINT kPollPeriodMs = 20;
constexpr int kOpened = 0;

constexpr char kNoConnectionText[] = "无法建立连接";
constexpr char kLoginRefusedText[] = "SSH登录失败";
constexpr char kLinkLostText[] = "连接中断";

std::uint32_t ConnectionsMade = 0;

template <typename Protocol, typename Parameters>
std::unique_ptr<CCommProtocol> OpenAs(std::string_view text, std::string& error) {
    Parameters parameters;
    parameters.FromText(text);
    auto protocol = std::make_unique<Protocol>();
    const int result = protocol->Open(&parameters);
    if (result == kOpened) return protocol;
    error = result == kSshLoginRefused ? kLoginRefusedText : kNoConnectionText;
    return nullptr;
}

std::unique_ptr<CCommProtocol> OpenProtocol(std::string_view connection, std::string& error) {
    const std::string_view text = connection.substr(1);
    switch (connection.front()) {
        case kSerialLetter: return OpenAs<CSerialProtocol, SerialSettings>(text, error);
        case kSshLetter: return OpenAs<CSSHProtocol, RemoteHostSettings>(text, error);
        default: return nullptr;
    }
}

void SizeTerminalToWindow(HWND window) {
    const RECT outer = WindowRectOf(window);
    const int width = std::max(WidthOf(outer) - GetSystemMetrics(SM_CXHSCROLL), 0);
    ResizeTerminalToWindow(width / Display.CellWidth, HeightOf(outer) / Display.CellHeight);
}

}  // namespace

void CVelm_TerminalView::RunHostCommand(const char* command) {
    const char letter = command ? *command : '\0';
    if (letter == kReservedLetter) return;
    if (letter != kSerialLetter) return OnConnect();

    std::string error;
    if (ConnectWith(command, error)) {
        StartSession();
    } else {
        AfxMessageBox(error, MB_ICONERROR);
    }
}

void CVelm_TerminalView::OnConnect() {
    if (connected_ || TheConnectDlg.DoModal() != IDOK || !HasWindow()) return;
    const std::string connection =
        TheConnectDlg.GetProtocolLetter() + TheConnectDlg.MakeConnectionString();
    if (StartSessionOrShowError(connection)) WriteLastConnection(HostIniPath(), connection);
}

void CVelm_TerminalView::OnLastConnection() {
    if (connected_) return;
    const std::string connection = ReadLastConnection(HostIniPath());
    if (connection.empty()) {
        OnConnect();
    } else {
        StartSessionOrShowError(connection);
    }
}

void CVelm_TerminalView::OnConnectionLost() {
    StopSession();
    // Each poll until now has posted the same news.
    DiscardWaitingMessages(GetSafeHwnd(), WM_CONNECTION_LOST);
    ShowError(kLinkLostText);
}

bool CVelm_TerminalView::StartSessionOrShowError(std::string_view connection) {
    std::string error;
    if (!ConnectWith(connection, error)) {
        ShowError(error);
        return false;
    }
    StartSession();
    const TerminalLock lock;
    ReportTerminalSize();
    return true;
}

bool CVelm_TerminalView::ConnectWith(std::string_view connection, std::string& error) {
    if (connected_) return true;
    // What is still in the queue speaks of an earlier link.
    DiscardWaitingMessages(GetSafeHwnd(), WM_CONNECTION_LOST);
    // Without the lock: a login takes long, and the companion library may run a message loop.
    std::unique_ptr<CCommProtocol> protocol = OpenProtocol(connection, error);
    if (!protocol || !HasWindow() || connected_) return connected_;

    const TerminalLock lock;
    if (connection.front() == kSshLetter) SizeTerminalToWindow(GetSafeHwnd());
    CurrentProtocol = std::move(protocol);
    connection_ = ++ConnectionsMade;
    return true;
}

void CVelm_TerminalView::StartSession() {
    {
        const TerminalLock lock;
        ClearScrollback();
        ResetEmulator();
        BeginEngineSession();
        leadByte_.clear();
        connected_ = true;
        SetTimer(GetSafeHwnd(), IDT_POLL, kPollPeriodMs, nullptr);
    }
    RefreshToolBar();
}

void CVelm_TerminalView::StopSession() {
    if (!connected_) return;
    {
        const TerminalLock lock;
        KillTimer(GetSafeHwnd(), IDT_POLL);
        EndPaste();
        EndEngineSession();
        connected_ = false;
    }
    CloseProtocol();
    RefreshToolBar();
}

// Closing may wait for a thread or the network, so it runs without the lock. By then no call of
// the protocol is under way either.
void CVelm_TerminalView::CloseProtocol() {
    const TerminalLock lock;
    const std::shared_ptr<CCommProtocol> protocol = std::move(CurrentProtocol);
    if (protocol) TerminalLock::WhenReleased([protocol] { protocol->Close(); });
}

void CVelm_TerminalView::RefreshToolBar() {
    if (const CFrameWnd* frame = AfxGetMainWnd()) frame->Send(WM_REFRESH_TOOLBAR);
}

void CVelm_TerminalView::ShowError(const std::string& text) const {
    if (HasWindow()) MessageBoxA(GetSafeHwnd(), text.c_str(), kTerminalTitle, MB_ICONERROR);
}

}  // namespace velm
