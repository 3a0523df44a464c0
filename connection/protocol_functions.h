// All that the terminal core knows of the connection. Each function forwards to the current
// protocol, and gives 0 when there is none.
#pragma once

#include <cstdint>

namespace velm {

// Results of a read, beside a count of bytes. A count of 0 also means that nothing waits.
inline constexpr int kReadLinkLost = -1;
inline constexpr int kReadTimedOut = -2;

struct TermSize {
    int columns = 0;
    int rows = 0;

    bool operator==(const TermSize&) const = default;
};

extern "C" {

int ProtocolRead(std::uint8_t* byte);
int ProtocolWrite(const void* bytes, int length);
int ProtocolSetTermSize(const TermSize* size);

}  // extern "C"

}  // namespace velm
