// The device behind the library's SSH2 sessions, played by the test from memory.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "connection/protocol_functions.h"
#include "connection/remote_dev_api.h"
#include "win32/owners.h"

namespace velm {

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

    // All that the terminal has sent since the last TakeHeard.
    std::string Heard() const;
    std::string TakeHeard();
    std::vector<TermSize> Sizes() const;
    std::vector<SshLoginBlock> Logins() const;
    bool InSession() const { return inSession_; }
    // Calls that came outside a session, or in the middle of another thread's Send.
    int Misuses() const { return misuses_; }

    // Set these while the library makes no calls.
    int LoginResult = kSshLoggedIn;
    std::function<void()> OnLogin;
    std::function<void(std::string_view)> OnHeard;

private:
    int Connect(SshLoginBlock* login) override;
    void Disconnect() override;
    void Send(const void* bytes, int length) override;
    int Receive(void* buffer, int maximum) override;
    void SetWindowSize(int columns, int rows) override;

    void CheckCall();
    int TakeNextOutput();

    UniqueLibrary library_;
    std::atomic<bool> inSession_ = false;
    std::atomic<bool> sending_ = false;
    std::atomic<int> misuses_ = 0;

    // Only the receiving thread uses these, so that a byte costs no lock.
    std::string saying_;
    std::size_t position_ = 0;

    mutable std::mutex mutex_;  // Guards the rest.
    std::string waiting_;
    std::string repeated_;
    bool linkLost_ = false;
    bool drained_ = true;
    std::string heard_;
    std::vector<TermSize> sizes_;
    std::vector<SshLoginBlock> logins_;
};

}  // namespace velm
