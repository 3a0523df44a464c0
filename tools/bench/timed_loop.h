// A host's plain message loop, with a stopwatch.
#pragma once

#include <chrono>
#include <functional>

namespace velm {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct LoopTimes {
    Seconds Elapsed{};
    Seconds Busy{};  // Handling messages, as against waiting for them.
    Milliseconds LongestMessage{};
};

// Asks `done` after each message, so a timer must be running.
LoopTimes RunLoopUntil(const std::function<bool()>& done);
LoopTimes RunLoopFor(Seconds time);

}  // namespace velm
