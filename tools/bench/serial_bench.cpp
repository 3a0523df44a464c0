// Measures how fast a serial line delivers bytes to a caller that reads them one at a time.

#include <chrono>
#include <cstdio>
#include <future>

#include "connection/serial_protocol.h"
#include "tests/support/byte_streams.h"
#include "tests/support/serial_far_end.h"

namespace {

constexpr std::size_t kByteCount = 4'000'000;
constexpr double kBytesPerKilobyte = 1000;
constexpr int kTargetKilobytesPerSecond = 200;

}  // namespace

int main() {
    using namespace velm;
    SerialFarEnd farEnd;
    CSerialProtocol line;
    const SerialSettings settings = farEnd.Settings();
    if (line.Open(&settings) != 0) {
        std::puts("The serial line does not open.");
        return 1;
    }

    const std::string sent = RandomBytes(kByteCount);
    const auto start = std::chrono::steady_clock::now();
    // Sends from a second thread, since the line's buffers need not hold 4 MB and a sender on this
    // thread could wait for reading that has not begun.
    const auto sending = std::async(std::launch::async, [&] { farEnd.Send(sent); });
    const std::string received = ReadBytes(line, sent.size());
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

    // 4,000,000 bytes in 20 seconds would be 4000 / 20 = 200 kB/s, just the target.
    std::printf("Serial line, one byte a read: %.0f kB/s (target %d), %s\n",
                received.size() / kBytesPerKilobyte / time.count(), kTargetKilobytesPerSecond,
                received == sent ? "nothing lost" : "BYTES LOST OR CHANGED");
    // Only lost or changed bytes make the run fail; a rate below the target is merely printed.
    return received == sent ? 0 : 1;
}
