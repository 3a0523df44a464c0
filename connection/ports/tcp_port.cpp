#include "connection/ports/tcp_port.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "connection/remote_host_settings.h"

namespace velm {
namespace {

constexpr timeval kConnectLimit{.tv_sec = 1, .tv_usec = 0};

std::optional<sockaddr_in> Resolve(const RemoteHostSettings& settings) {
    const char* name = settings.Host.Text();
    const hostent* host = gethostbyname(*name != '\0' ? name : "localhost");
    if (!host) return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(settings.Port));
    std::memcpy(&address.sin_addr, host->h_addr_list[0], sizeof address.sin_addr);
    return address;
}

// A peer that has not answered in time leaves no error on the socket, and still is a failure.
bool AwaitConnection(SOCKET socket) {
    fd_set readSet{1, {socket}};
    fd_set writeSet = readSet;
    fd_set errorSet = readSet;
    timeval limit = kConnectLimit;
    if (select(0, &readSet, &writeSet, &errorSet, &limit) <= 0) return false;
    int error = 0;
    int size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == 0 &&
           error == 0;
}

bool Connect(SOCKET socket, const sockaddr_in& address) {
    u_long nonBlocking = TRUE;
    if (ioctlsocket(socket, FIONBIO, &nonBlocking) != 0) return false;
    return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
           (WSAGetLastError() == WSAEWOULDBLOCK && AwaitConnection(socket));
}

bool SendWithoutDelay(SOCKET socket) {
    const BOOL on = TRUE;
    const auto* option = reinterpret_cast<const char*>(&on);
    return setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, option, sizeof on) == 0;
}

// From then on `event` is signalled when a send that found no room may go on, or the link goes.
bool SignalRoomOrLoss(SOCKET socket, HANDLE event) {
    return event && WSAEventSelect(socket, event, FD_WRITE | FD_CLOSE) == 0;
}

}  // namespace

bool CTcpPt::Open(const void* parameters) {
    const auto address = Resolve(*static_cast<const RemoteHostSettings*>(parameters));
    if (!address || !closing_) return false;
    ResetEvent(closing_.get());
    State.Descriptor = static_cast<int>(socket(AF_INET, SOCK_STREAM, 0));
    if (Socket() != INVALID_SOCKET && Connect(Socket(), *address) && SendWithoutDelay(Socket()) &&
        SignalRoomOrLoss(Socket(), roomOrLoss_.get())) {
        return true;
    }
    Close();
    return false;
}

void CTcpPt::Close() {
    SetEvent(closing_.get());
    const std::scoped_lock noWrite(writing_);
    if (State.Descriptor != kNoDescriptor) closesocket(Socket());
    State.Descriptor = kNoDescriptor;
}

void CTcpPt::OnOpened() {
    FlushRxQueue(State.Queue);
}

int CTcpPt::Fill(int maximum) {
    Block block;
    const int wanted = std::min(maximum, kRxChunkSize);
    return Deliver(block, recv(Socket(), reinterpret_cast<char*>(block.data()), wanted, 0));
}

int CTcpPt::RawWrite(const void* bytes, int length) {
    const std::scoped_lock writing(writing_);
    for (;;) {
        const int sent = send(Socket(), static_cast<const char*>(bytes), length, 0);
        if (sent != SOCKET_ERROR || WSAGetLastError() != WSAEWOULDBLOCK) return sent;
        if (!AwaitRoom()) return kPortError;
    }
}

bool CTcpPt::AwaitRoom() {
    const std::array events = {roomOrLoss_.get(), closing_.get()};
    if (WaitForMultipleObjects(events.size(), events.data(), FALSE, INFINITE) != WAIT_OBJECT_0) {
        return false;
    }
    // Also resets the event, until the next send that finds no room.
    WSANETWORKEVENTS happened{};
    return WSAEnumNetworkEvents(Socket(), roomOrLoss_.get(), &happened) == 0 &&
           (happened.lNetworkEvents & FD_CLOSE) == 0;
}

int CTcpPt::Select(int count, fd_set* readSet, fd_set* writeSet, fd_set* exceptionSet,
                   timeval* timeout) {
    return select(count, readSet, writeSet, exceptionSet, timeout);
}

}  // namespace velm
