// A stand-in for the host's companion library, never shipped. THIS IS NOT SSH: it speaks the demo
// device's unencrypted protocol (see tools/demo_device), and so reaches only this machine.

#include <new>
#include <string>

#include "connection/protocol_functions.h"
#include "connection/remote_dev_api.h"
#include "tools/loopback_socket.h"

namespace velm {
namespace {

using namespace std::chrono_literals;

enum class FrameKind : char { Login = 'L', Data = 'D', WindowSize = 'W' };

constexpr std::string_view kAccepted = "+";
constexpr std::string_view kRefused = "-";
constexpr std::size_t kMaxPayload = UINT16_MAX;
constexpr std::size_t kReceiveBlockSize = 16384;
constexpr auto kLoginLimit = 30s;

std::string LittleEndian16(std::uint16_t number) {
    return {static_cast<char>(LOBYTE(number)), static_cast<char>(HIBYTE(number))};
}

bool IsOnThisMachine(const SshLoginBlock& login) {
    const std::string_view host = login.Host;
    return (host == "localhost" || host == "127.0.0.1") && login.Port > 0 &&
           login.Port <= UINT16_MAX;
}

class DemoSession final : public RemoteDevSession {
public:
    int Connect(SshLoginBlock* login) override {
        if (!IsOnThisMachine(*login) || !socket_.Connect(login->Port)) return kSshNoConnection;
        SendFrame(FrameKind::Login, std::string(login->User) + '\0' + login->Password);
        const auto answer = socket_.Receive(1, kLoginLimit);
        if (answer == kAccepted) return kSshLoggedIn;
        return answer == kRefused ? kSshLoginRefused : kSshNoConnection;
    }

    void Disconnect() override { socket_.Close(); }

    void Send(const void* bytes, int length) override {
        const std::string_view data(static_cast<const char*>(bytes), length);
        for (std::size_t start = 0; start < data.size(); start += kMaxPayload) {
            SendFrame(FrameKind::Data, data.substr(start, kMaxPayload));
        }
    }

    int Receive(void* buffer, int maximum) override {
        if (position_ == received_.size()) {
            auto block = socket_.Receive(kReceiveBlockSize, 0ms);
            if (!block) return kReadLinkLost;
            received_ = std::move(*block);
            position_ = 0;
        }
        const std::size_t count = received_.copy(static_cast<char*>(buffer), maximum, position_);
        position_ += count;
        return static_cast<int>(count);
    }

    void SetWindowSize(int columns, int rows) override {
        SendFrame(FrameKind::WindowSize, LittleEndian16(columns) + LittleEndian16(rows));
    }

private:
    void SendFrame(FrameKind kind, std::string_view payload) {
        socket_.Send((static_cast<char>(kind) + LittleEndian16(payload.size())).append(payload));
    }

    LoopbackSocket socket_;
    std::string received_;
    std::size_t position_ = 0;
};

RemoteDevSession* CreateSession(int /*kind*/) {
    return new (std::nothrow) DemoSession;
}

void DestroySession(RemoteDevSession* session) {
    delete static_cast<DemoSession*>(session);
}

}  // namespace

extern "C" __declspec(dllexport) void GetVelmRemoteDevInterfaceA(RemoteDevApi* api) {
    *api = {CreateSession, DestroySession};
}

}  // namespace velm
