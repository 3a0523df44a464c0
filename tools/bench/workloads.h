// What devices typically send, in UTF-8, the same in every run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velm {

inline constexpr double kMegabyte = 1e6;
// Too large for the processor's caches.
inline constexpr std::size_t kWorkloadSize = 16'000'000;

struct Workload {
    const char* Name;
    std::string Bytes;  // Can be sent over and over.
};

// Five kinds, each about `size` bytes long. The first is plain log lines.
std::vector<Workload> MakeWorkloads(std::size_t size);

}  // namespace velm
