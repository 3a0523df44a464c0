#include "connection/ssh_protocol.h"

#include <span>
#include <string_view>

namespace velm {
namespace {

constexpr int kOpenFailed = -1;

// Never cuts: half a host name would send the password to another machine.
bool CopyWhole(const TextField& field, std::span<char> zeroedTarget) {
    const std::string_view text = field.Text();
    if (text.size() >= zeroedTarget.size()) return false;
    text.copy(zeroedTarget.data(), text.size());
    return true;
}

bool FillLoginBlock(const RemoteHostSettings& settings, SshLoginBlock& login) {
    login = {};
    login.Port = settings.Port;
    return CopyWhole(settings.Host, login.Host) && CopyWhole(settings.User, login.User) &&
           CopyWhole(settings.Password, login.Password);
}

}  // namespace

CSSHProtocol::CSSHProtocol() : library_(LoadLibraryA(kRemoteDevLibrary)) {
    if (!library_) return;
    if (const auto fill = FindExport<RemoteDevEntryPoint>(library_.get(), kRemoteDevEntryPoint)) {
        fill(&api_);
    } else {
        ReleaseLibrary();
    }
}

CSSHProtocol::~CSSHProtocol() {
    Close();
}

int CSSHProtocol::Open(const void* parameters) {
    EndSession();
    const int result = LogIn(*static_cast<const RemoteHostSettings*>(parameters));
    connected_ = result == kSshLoggedIn;
    if (!connected_) EndSession();
    return result;
}

int CSSHProtocol::Close() {
    EndSession();
    ReleaseLibrary();
    return 0;
}

int CSSHProtocol::Read(std::uint8_t* byte) {
    return connected_ ? session_->Receive(byte, 1) : 0;
}

int CSSHProtocol::Write(const void* bytes, int length) {
    if (!connected_) return 0;
    session_->Send(bytes, length);
    return length;
}

int CSSHProtocol::SetTermSize(const TermSize* size) {
    if (!connected_) return 0;
    session_->SetWindowSize(size->columns, size->rows);
    return 1;
}

int CSSHProtocol::LogIn(const RemoteHostSettings& settings) {
    if (!api_.CreateSession || !api_.DestroySession) return kOpenFailed;
    if (!FillLoginBlock(settings, login_)) return kOpenFailed;
    session_ = api_.CreateSession(kSshSessionKind);
    return session_ ? session_->Connect(&login_) : kOpenFailed;
}

void CSSHProtocol::EndSession() {
    if (connected_) session_->Disconnect();
    if (session_) api_.DestroySession(session_);
    connected_ = false;
    session_ = nullptr;
    SecureZeroMemory(login_.Password, sizeof login_.Password);
}

void CSSHProtocol::ReleaseLibrary() {
    library_.reset();
    api_ = {};
}

}  // namespace velm
