// Keeps Windows Sockets started for as long as its owner lives.
#pragma once

#include <winsock2.h>

namespace velm {

class WinsockUse {
public:
    WinsockUse() {
        WSADATA data;
        started_ = WSAStartup(MAKEWORD(1, 0), &data) == 0;
    }
    WinsockUse(const WinsockUse&) = delete;
    WinsockUse& operator=(const WinsockUse&) = delete;
    ~WinsockUse() {
        if (started_) WSACleanup();
    }

private:
    bool started_ = false;
};

}  // namespace velm
