// The soak tests come in two lengths. `./dev soak` runs the long one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "tests/system/resource_counts.h"

namespace velm {

inline bool IsLongSoak() {
    return std::getenv("VELM_LONG_SOAK") != nullptr;
}

// The first rounds may fill the system's caches; no later one may leave anything behind.
inline void ExpectNoGrowth(const std::function<void()>& round) {
    constexpr int kWarmUpRounds = 2;
    const int rounds = IsLongSoak() ? 200 : 4;
    for (int done = 0; done < kWarmUpRounds; ++done) round();
    const ResourceCounts before = CountResources();
    for (int done = 0; done < rounds && !testing::Test::HasFailure(); ++done) round();
    const ResourceCounts after = CountResources();
    std::cout << "Before: " << before << "\nAfter " << rounds << " rounds: " << after << '\n';
    EXPECT_EQ(after, before);
}

}  // namespace velm
