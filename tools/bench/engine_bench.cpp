// Measures the engine on each workload, beside a loop that only reads the same bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "tools/bench/workloads.h"
#include "tools/windowless/windowless.h"

namespace velm {
namespace {

constexpr int kRounds = 7;

void ReadOnly(MemoryProtocol& /*device*/) {
    for (std::uint8_t byte = 0; ProtocolRead(&byte) > 0;) {
    }
}

// Of the best round, which is the one that the rest of the machine disturbed least.
double MegabytesPerSecond(const Workload& workload, void (*consume)(MemoryProtocol&)) {
    using Clock = std::chrono::steady_clock;
    MemoryProtocol& device = StartWindowlessTerminal();
    device.SetInput(workload.Bytes);
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        device.Rewind();
        const Clock::time_point start = Clock::now();
        consume(device);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return workload.Bytes.size() / kMegabyte / best;
}

}  // namespace
}  // namespace velm

int main() {
    std::printf("%-24s %12s %14s %11s\n", "Bare engine", "engine MB/s", "read-only MB/s",
                "time ratio");
    for (const velm::Workload& workload : velm::MakeWorkloads(velm::kWorkloadSize)) {
        const double reading = velm::MegabytesPerSecond(workload, velm::ReadOnly);
        const double engine = velm::MegabytesPerSecond(workload, velm::ReceiveAll);
        std::printf("%-24s %12.1f %14.1f %11.2f\n", workload.Name, engine, reading,
                    reading / engine);
    }
}
