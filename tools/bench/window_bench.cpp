// window_bench ENGINE_RATE...: measures the built library in its window, as a host sees it. The
// arguments are the bare engine's rates on the workloads, in MB/s.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <span>

#include "tests/support/serial_far_end.h"
#include "tests/system/test_host.h"
#include "tools/bench/timed_loop.h"
#include "tools/bench/workloads.h"

namespace velm {
namespace {

constexpr double kPercent = 100;
constexpr double kKilobyte = 1e3;
constexpr SIZE kLargeWindow{1280, 1024};
// The workload that does not scroll a selection away.
constexpr std::size_t kCursorAddressing = 2;

// Targets
constexpr double kLeastShareOfEngine = 25;
constexpr Milliseconds kLongestDelay{100};
constexpr double kLeastSerialKilobytes = 200;
constexpr double kLeastShareWhenFull = 90;

// What costs the most for its length.
struct Flood {
    const char* Name;
    const char* Bytes;
};

// The text gives the sequence something to undo: "text\e[2J" is eight bytes that write four cells
// and then erase the whole page.
constexpr Flood kFloods[] = {
    {"erase page", "text\e[2J"},
    {"full reset", "text\ec"},
    {"80/132 columns", "\e[?3htext\e[?3ltext"},
    {"status line on/off", "\e[2$~text\e[0$~"},
    {"reverse screen", "\e[?5htext\e[?5l\a"},
    {"alternate screen", "\e[?1049htext\e[?1049l"},
    {"huge scroll counts", "text\e[99999S\e[99999T"},
    {"insert/delete lines", "text\e[H\e[L\e[M"},
    {"palette changes", "text\e]4;1;rgb:12/34/56\a"},
    {"queries", "\e[6n\e[c\eP$qm\e\\"},
};

// Prints `target` as it stands and does not compare it with anything, so a changed limit must be
// changed in the caller's text as well.
void Report(const char* figure, double value, const char* unit, const char* target, bool met) {
    std::printf("%-42s %8.1f %-5s target: %-20s %s\n", figure, value, unit, target,
                met ? "met" : "MISSED");
}

// Covers the whole process, this program included, so only differences mean anything. It gives 0
// if the query fails.
double PrivateKilobytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage / kKilobyte;
}

template <typename Result>
bool IsReady(const std::future<Result>& result) {
    return result.wait_for(Seconds{}) == std::future_status::ready;
}

// Goes to whichever window has the keyboard, as real keys do, so the terminal must be in the
// foreground with the focus.
void PressCtrlC() {
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event('C', 0, 0, 0);
    keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
}

class WindowBench {
public:
    WindowBench() {
        host_.CreateTerminal();
        // The host's window starts at 1100 x 800 and would clip a terminal of 1280 x 1024.
        MoveWindow(host_.Parent(), 0, 0, kLargeWindow.cx, kLargeWindow.cy, TRUE);
        host_.LogIn();
    }

    void Run(std::span<const double> engineRates) {
        MeasureWorkloads(engineRates);
        MeasureFloods();
        std::puts("");
        // The two measurements above have filled leastShare_ and longestHold_ on the way, so these
        // reports have to follow them.
        Report("Slowest workload, share of the engine", leastShare_, "%", "at least 25%",
               leastShare_ >= kLeastShareOfEngine);
        Report("Longest hold of the message loop", longestHold_.count(), "ms", "under 100 ms",
               longestHold_ < kLongestDelay);
        MeasureCtrlC();
        MeasureFullScrollback();
        MeasureMemory();
        MeasureSerialLine();  // Last: see TestHost.
    }

private:
    struct Throughput {
        double MegabytesPerSecond = 0;
        Milliseconds LongestHold{};
    };

    // Relies on the order in which MakeWorkloads returns the workloads, as kCursorAddressing does.
    const std::string& LogLines() const { return workloads_.front().Bytes; }

    // Of `bytes` said over and over. Like the engine's, the rate is that of the best round.
    Throughput MeasureEndless(std::string_view bytes, int rounds) {
        constexpr Seconds kRoundTime{0.4};
        Throughput result;
        device_.Repeat(bytes);
        for (int round = 0; round < rounds; ++round) {
            const std::uint64_t before = device_.BytesSaid();
            const LoopTimes times = RunLoopFor(kRoundTime);
            // BytesSaid keeps counting across rounds, hence the difference. 8 MB within an elapsed
            // 0.4 s would be 20 MB/s.
            const double rate = (device_.BytesSaid() - before) / kMegabyte / times.Elapsed.count();
            result.MegabytesPerSecond = std::max(result.MegabytesPerSecond, rate);
            // The rate is the best of the rounds, but the hold is the worst, since a single long
            // one is what a user would notice.
            result.LongestHold = std::max(result.LongestHold, times.LongestMessage);
        }
        longestHold_ = std::max(longestHold_, result.LongestHold);
        return result;
    }

    // A new session, so that nothing of the last one's output or modes is left.
    void StartOver(SIZE size = TestHost::kTerminalSize) {
        host_.Run(TerminalCommand::Disconnect);
        host_.Resize(size);
        host_.Run(TerminalCommand::LastConnection);
        // Works off the messages of the new connection, so that they do not count in the
        // measurement that follows.
        host_.Pump();
    }

    LoopTimes Show(std::string_view bytes) {
        device_.Say(bytes);
        // Waits for the painting too: the bytes must be taken and the view must have no area left
        // to update. Busy thus includes the cost of showing the text.
        return RunLoopUntil(
            [&] { return device_.IsDrained() && !GetUpdateRect(host_.View(), nullptr, FALSE); });
    }

    void MeasureWorkloads(std::span<const double> engineRates) {
        constexpr int kRounds = 5;
        std::printf("%-24s %27s   %27s\n", "In the window", "720 x 460 pixels",
                    "1280 x 1024 pixels");
        for (std::size_t index = 0; index < workloads_.size(); ++index) {
            std::printf("%-22s", workloads_[index].Name);
            for (const SIZE size : {TestHost::kTerminalSize, kLargeWindow}) {
                StartOver(size);
                const auto [rate, hold] = MeasureEndless(workloads_[index].Bytes, kRounds);
                // Rates are matched to workloads by position, and main has checked that there are
                // as many. 20 MB/s in the window against 80 in the bare engine is 25%, just the
                // target.
                const double share = kPercent * rate / engineRates[index];
                leastShare_ = std::min(leastShare_, share);
                std::printf(" %7.1f MB/s %3.0f%%, held %3.0f ms", rate, share, hold.count());
            }
            std::puts("");
        }
    }

    void MeasureFloods() {
        constexpr int kRounds = 2;
        const auto printHolds = [&](const char* name, std::string_view bytes, bool select) {
            std::printf("%-22s", name);
            for (const SIZE size : {TestHost::kTerminalSize, kLargeWindow}) {
                StartOver(size);
                // Gives each flood a filled screen to work on, as an empty one could be cheaper to
                // clear or scroll.
                Show(std::string_view(LogLines()).substr(0, kMegabyte));
                if (select) HoldSelection(size);
                // The 20 blanks stand where MeasureWorkloads prints the rate and the share, so the
                // holds line up in both tables.
                std::printf("%*sheld %3.0f ms", 20, "",
                            MeasureEndless(bytes, kRounds).LongestHold.count());
                SendMessageA(host_.View(), WM_LBUTTONUP, 0, 0);
            }
            std::puts("");
        };
        // The time that it takes to grow a record of all replies is not the terminal's.
        device_.OnHeard = [&](std::string_view) { device_.TakeHeard(); };
        for (const Flood& flood : kFloods) printHolds(flood.Name, flood.Bytes, false);
        printHolds("under a selection", workloads_[kCursorAddressing].Bytes, true);
    }

    // Leaves the button down, so the selection is still being made while the output runs. The
    // caller sends the release.
    void HoldSelection(SIZE window) const {
        SendMessageA(host_.View(), WM_LBUTTONDOWN, 0, 0);
        SendMessageA(host_.View(), WM_MOUSEMOVE, 0, MAKELPARAM(window.cx / 2, window.cy / 2));
    }

    void MeasureCtrlC() {
        constexpr int kPresses = 30;
        constexpr DWORD kPauseMs = 50;
        StartOver();
        device_.Repeat(LogLines());
        // Resets itself, so each press waits for its own arrival at the device.
        const UniqueHandle heard(CreateEventA(nullptr, FALSE, FALSE, nullptr));
        device_.OnHeard = [&](std::string_view bytes) {
            if (bytes == "\x03") SetEvent(heard.get());
        };
        // The presses come from a second thread because this one has to run the message loop that
        // handles them.
        auto user = std::async(std::launch::async, [&] {
            Milliseconds longest{};
            for (int press = 0; press < kPresses; ++press) {
                Sleep(kPauseMs + press);  // To meet the batches at every stage.
                const Clock::time_point start = Clock::now();
                PressCtrlC();
                // If the key never arrives, the wait ends after kPatience, and the long time shows
                // as a missed target instead of a hang.
                WaitForSingleObject(heard.get(), Milliseconds(kPatience).count());
                longest = std::max<Milliseconds>(longest, Clock::now() - start);
            }
            return longest;
        });
        RunLoopUntil([&] { return IsReady(user); });
        // The handler refers to `heard`, which is gone when this method returns.
        device_.OnHeard = nullptr;
        const Milliseconds longest = user.get();
        Report("Ctrl+C under endless output, worst of 30", longest.count(), "ms", "within 100 ms",
               longest <= kLongestDelay);
    }

    // Whole lines, a few less than the scroll-back holds.
    std::string_view AlmostAScrollback() const {
        constexpr int kLines = 9'000;
        std::size_t end = 0;
        // Steps to just behind each line break. The workload must have at least 9000 lines: past
        // the last one, find gives npos, and adding 1 would start again from the front.
        for (int line = 0; line < kLines; ++line) end = LogLines().find('\n', end) + 1;
        return std::string_view(LogLines()).substr(0, end);
    }

    void MeasureFullScrollback() {
        constexpr int kRounds = 40;
        StartOver();
        const std::string_view lines = AlmostAScrollback();
        Seconds empty = Seconds::max();
        Seconds full = Seconds::max();
        for (int round = 0; round < kRounds; ++round) {
            host_.Run(TerminalCommand::ClearScrollback);
            host_.Pump();
            empty = std::min(empty, Show(lines).Busy);
            // Not timed. The first showing almost fills the scroll-back and this one passes its
            // limit, so the next runs wholly against a full one.
            Show(lines);
            full = std::min(full, Show(lines).Busy);
        }
        // The bytes are the same, so the rates compare as the inverse of the times: 0.09 s empty
        // and 0.10 s full give 90%.
        const double share = kPercent * (empty / full);
        Report("Rate with the scroll-back full, to empty", share, "%", "at least 90%",
               share >= kLeastShareWhenFull);
    }

    void MeasureMemory() {
        constexpr std::size_t kPieceSize = 200'000;
        constexpr double kFirstMegabytes = 10;
        constexpr double kAllMegabytes = 1000;
        StartOver();
        std::string mix;
        for (const Workload& workload : MakeWorkloads(kPieceSize)) mix += workload.Bytes;
        device_.Repeat(mix);
        // `start` is fixed when the lambda is made, so both marks count from the same point and
        // the second call adds only the remaining 990 MB.
        const auto memoryAfter = [&, start = device_.BytesSaid()](double megabytes) {
            RunLoopUntil([&] { return device_.BytesSaid() - start >= megabytes * kMegabyte; });
            return PrivateKilobytes();
        };
        const double first = memoryAfter(kFirstMegabytes);
        const double growth = memoryAfter(kAllMegabytes) - first;
        // A first reading of 0 means that the query failed, which must not pass for "no growth".
        Report("Memory after 1 GB, less that after 10 MB", growth, "kB", "no growth",
               first > 0 && growth <= 0);
    }

    // The terminal must give back every line that was sent.
    void MeasureSerialLine() {
        constexpr int kRounds = 4;
        host_.Run(TerminalCommand::Disconnect);
        host_.Resize(kLargeWindow);  // No line wraps.
        SerialFarEnd farEnd;
        host_.Table().LibCommand((kSerialLetter + farEnd.Settings().ToText()).c_str());
        const std::string_view lines = AlmostAScrollback();
        Seconds time{};
        bool whole = true;
        for (int round = 0; round < kRounds && whole; ++round) {
            host_.Run(TerminalCommand::ClearScrollback);
            auto answer = std::async(std::launch::async, [&] {
                // The terminal answers the status query only when it has worked through the lines
                // before it, so the four bytes of the answer mark the end of the round.
                farEnd.Send(std::string(lines) + "\e[5n");
                return farEnd.Receive(std::string_view("\e[0n").size());
            });
            time += RunLoopUntil([&] { return IsReady(answer); }).Elapsed;
            // Compares the whole text, so a lost, changed or doubled byte ends the measurement.
            whole = host_.ReadOutput() == lines;
        }
        const double rate = kRounds * lines.size() / kKilobyte / time.count();
        Report(whole ? "Serial line into the window, nothing lost" : "Serial line: BYTES LOST",
               rate, "kB/s", "at least 200 kB/s", whole && rate >= kLeastSerialKilobytes);
    }

    const std::vector<Workload> workloads_ = MakeWorkloads(kWorkloadSize);
    // Stands before the host so that it outlives it, and with it any session still open.
    ScriptedDevice device_;
    TestHost host_;
    // The least share can only fall from here, so a workload that beats the engine's rate still
    // counts as 100%.
    double leastShare_ = kPercent;
    Milliseconds longestHold_{};
};

}  // namespace
}  // namespace velm

int main(int count, char** arguments) {
    std::vector<double> engineRates;
    for (const char* rate : std::span(arguments, count).subspan(1)) {
        engineRates.push_back(std::atof(rate));
    }
    // Workloads of size 0 are made only to be counted.
    if (engineRates.size() != velm::MakeWorkloads(0).size()) {
        std::puts("Give the bare engine's rate for each workload, as scripts/bench does.");
        return 1;
    }
    velm::WindowBench().Run(engineRates);
}
