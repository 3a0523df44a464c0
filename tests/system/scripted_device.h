// The device behind the library's SSH2 sessions, played by the test from memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "connection/protocol_functions.h"
#include "connection/remote_dev_api.h"
#include "win32/owners.h"

namespace velm {

enum class DeviceCall { Disconnect, Send, Receive, SetWindowSize };

// While one exists, it is the process's companion library. Any thread may script it.
class ScriptedDevice final : private RemoteDevSession {
public:
    ScriptedDevice();
    ~ScriptedDevice();

    // Output. A new session starts with none.
    void Say(std::string_view bytes);
    // Says `bytes` over and over whenever nothing else is to be said; empty bytes end that.
    void Repeat(std::string_view bytes);
    // Takes effect once everything has been said.
    void LoseLink();
    // The terminal has taken all output, and asked for more.
    bool IsDrained() const;
    // Over all sessions. Only for the receiving thread.
    std::uint64_t BytesSaid() const { return saidBefore_ + position_; }

    // All that the terminal has sent since the last TakeHeard.
    std::string Heard() const;
    std::string TakeHeard();
    std::vector<TermSize> Sizes() const;
    std::vector<SshLoginBlock> Logins() const;
    bool InSession() const { return inSession_; }
    // Calls that came outside a session, or in the middle of a Send or an interruption.
    int Misuses() const { return misuses_; }

    // Set these while the library makes no calls.
    int LoginResult = kSshLoggedIn;
    std::function<void()> OnLogin;
    std::function<void(std::string_view)> OnHeard;
    // Runs `action` once, inside the next such call, as a library that pumps messages might. For
    // Receive, that is when it has said what it was saying.
    void Interrupt(DeviceCall call, std::function<void()> action);
    bool AwaitsInterruption() const { return interruption_ != nullptr; }

private:
    // Not copied for each repetition, which a benchmark would charge to the terminal.
    using SharedBytes = std::shared_ptr<const std::string>;

    int Connect(SshLoginBlock* login) override;
    void Disconnect() override;
    void Send(const void* bytes, int length) override;
    int Receive(void* buffer, int maximum) override;
    void SetWindowSize(int columns, int rows) override;

    void CheckCall();
    void RunInterruption(DeviceCall call);
    int TakeNextOutput();
    void StartSaying(SharedBytes bytes);

    UniqueLibrary library_;
    std::atomic<bool> inSession_ = false;
    std::atomic<bool> sending_ = false;
    std::atomic<int> misuses_ = 0;
    DeviceCall interruptedCall_{};
    std::function<void()> interruption_;
    bool interrupted_ = false;

    // Only the receiving thread uses these, so that a byte costs no lock.
    SharedBytes beingSaid_;
    std::string_view saying_;
    std::size_t position_ = 0;
    std::uint64_t saidBefore_ = 0;

    mutable std::mutex mutex_;  // Guards the rest.
    std::string waiting_;
    SharedBytes repeated_;
    bool linkLost_ = false;
    bool drained_ = true;
    std::string heard_;
    std::vector<TermSize> sizes_;
    std::vector<SshLoginBlock> logins_;
};

}  // namespace velm
