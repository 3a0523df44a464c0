#include "connection/ports/reader_thread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/support/byte_streams.h"

namespace velm {
namespace {

class ScriptedPort final : public CSerOpsBase {
public:
    explicit ScriptedPort(SerDeviceState& state) : CSerOpsBase("scripted", state) {}

    bool Open(const void* /*parameters*/) override { return true; }
    void Close() override {}
    int Fill(int /*maximum*/) override { return FillResult; }
    int RawWrite(const void* /*bytes*/, int /*length*/) override { return kPortError; }
    int Select(int, fd_set*, fd_set*, fd_set*, timeval*) override { return OnSelect(); }

    std::function<int()> OnSelect;
    int FillResult = 0;
};

ScriptedPort& InstallPort(SerDeviceState& state) {
    state.Port = std::make_unique<ScriptedPort>(state);
    return static_cast<ScriptedPort&>(*state.Port);
}

TEST(ReaderThread, PausesBetweenFailedPollsAndKeepsTrying) {
    constexpr int kPolls = 6;
    constexpr DWORD kLeastTimeMs = 100;
    const struct {
        const char* Name;
        int SelectResult;
        int FillResult;
    } cases[] = {
        {"the wait fails", kPortError, 0},
        {"the read fails", 1, kPortError},
        {"the peer has closed", 1, 0},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.Name);
        SerDeviceState state;
        const UniqueHandle polledEnough = MakeManualResetEvent();
        ScriptedPort& port = InstallPort(state);
        port.FillResult = failure.FillResult;
        port.OnSelect = [&, polls = 0]() mutable {
            if (++polls == kPolls) SetEvent(polledEnough.get());
            return failure.SelectResult;
        };
        const DWORD start = GetTickCount();
        ASSERT_TRUE(StartReader(state));
        EXPECT_TRUE(IsSignalled(polledEnough.get(), kPatience.count()));
        EXPECT_GE(GetTickCount() - start, kLeastTimeMs);
        StopReader(state);
    }
}

bool StopsAReaderThatHangsWithTheQueueLocked() {
    SerDeviceState state;
    const UniqueHandle hanging = MakeManualResetEvent();
    UniqueHandle thread;
    InstallPort(state).OnSelect = [&] {
        thread.reset(OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId()));
        AcquireSRWLockExclusive(&state.Queue.Lock);
        SetEvent(hanging.get());
        Sleep(INFINITE);
        return 0;
    };
    if (!StartReader(state) || !IsSignalled(hanging.get(), kPatience.count())) return false;
    StopReader(state);
    return IsSignalled(thread.get(), kPatience.count());
}

// In a process of its own: once a thread has been terminated, Wine may hang in loading a library.
TEST(ReaderThreadDeathTest, IsTerminatedWhenItHangs) {
    EXPECT_EXIT(std::exit(StopsAReaderThatHangsWithTheQueueLocked() ? EXIT_SUCCESS : EXIT_FAILURE),
                testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace velm
