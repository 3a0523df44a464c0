/*
 * Runs the thread's message loop until a condition holds, timing how long each message is handled.
 * The condition is asked before each wait, so it goes unnoticed while no message comes. WM_QUIT or
 * an error also ends the loop.
 */
#include "tools/bench/timed_loop.h"

#include <windows.h>

#include <algorithm>

namespace velm {

LoopTimes RunLoopUntil(const std::function<bool()>& done) {
    LoopTimes times;
    const Clock::time_point start = Clock::now();
    for (MSG message{}; !done() && GetMessageA(&message, nullptr, 0, 0) > 0;) {
        const Clock::time_point taken = Clock::now();
        TranslateMessage(&message);
        DispatchMessageA(&message);
        const Milliseconds held = Clock::now() - taken;
        times.Busy += held;
        times.LongestMessage = std::max(times.LongestMessage, held);
    }
    times.Elapsed = Clock::now() - start;
    return times;
}

LoopTimes RunLoopFor(Seconds time) {
    const auto end = Clock::now() + time;
    // The loop ends at the first message after `end`, so rates must use Elapsed, not `time`.
    return RunLoopUntil([&] { return Clock::now() >= end; });
}

}  // namespace velm
