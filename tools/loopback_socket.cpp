/*
 * Wraps one Winsock TCP connection on the loopback address. Connect and Accept both hand their new
 * socket to Adopt, which closes the old one, takes ownership and sets the options. Send and
 * Receive then work on that socket until Close or the next Adopt.
 */
#include "tools/loopback_socket.h"

namespace velm {
namespace {

timeval ToTimeval(std::chrono::microseconds time) {
    // 1500 ms arrives as 1,500,000 microseconds and becomes 1 second and 500,000 microseconds.
    return {.tv_sec = static_cast<long>(time.count() / std::micro::den),
            .tv_usec = static_cast<long>(time.count() % std::micro::den)};
}

}  // namespace

sockaddr_in LoopbackSocket::Address(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool LoopbackSocket::Connect(std::uint16_t port) {
    const sockaddr_in address = Address(port);
    // If no socket could be made, Adopt fails on the invalid handle and connect is skipped.
    return Adopt(socket(AF_INET, SOCK_STREAM, 0)) &&
           connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool LoopbackSocket::Accept(SOCKET listener) {
    return Adopt(accept(listener, nullptr, nullptr));
}

void LoopbackSocket::Close() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
    // Makes a second Close, such as the destructor's, do nothing.
    socket_ = INVALID_SOCKET;
}

bool LoopbackSocket::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const int sent = send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent <= 0) return false;
        // send may take only part: if 600 of 1000 bytes go, the next round offers the other 400.
        bytes.remove_prefix(sent);
    }
    return true;
}

std::optional<std::string> LoopbackSocket::Receive(std::size_t maximum,
                                                   std::chrono::milliseconds timeout) {
    fd_set readSet{1, {socket_}};
    timeval limit = ToTimeval(timeout);
    // Only a timeout gives 0. An error from select falls through to recv.
    if (select(0, &readSet, nullptr, nullptr, &limit) == 0) return "";
    std::string bytes(maximum, '\0');
    const int count = recv(socket_, bytes.data(), static_cast<int>(maximum), 0);
    // Zero means that the peer closed the connection, a negative count that recv failed.
    if (count <= 0) return std::nullopt;
    bytes.resize(count);
    return bytes;
}

bool LoopbackSocket::Adopt(SOCKET socket) {
    Close();
    socket_ = socket;
    const BOOL on = TRUE;
    const auto* option = reinterpret_cast<const char*>(&on);
    // Without this option small writes could be held back to be merged. If setting it fails, the
    // socket is still owned and Close releases it.
    return setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, option, sizeof on) == 0;
}

}  // namespace velm
