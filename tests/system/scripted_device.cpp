/*
 * Plays a remote device from memory by handing the library a session object in place of a real
 * one. Tests queue output with Say, Repeat and LoseLink, and Receive hands it out a byte at a
 * time. What the library sends, its logins and its sizes are recorded under the mutex for the test
 * to read. Calls that break the order of a session are counted, not refused, and an interruption
 * can run test code inside a call.
 */
#include "tests/system/scripted_device.h"

#include <stdexcept>
#include <utility>

#include "tests/system/built_files.h"

namespace velm {
namespace {

// The entry points are plain functions that can capture nothing, so they find the device here.
// There can be only one at a time.
RemoteDevSession* theSession = nullptr;

}  // namespace

// A library that is already loaded is the one that its bare name finds.
ScriptedDevice::ScriptedDevice()
    : library_(LoadLibraryA(BuiltFile("test_libraries\\scripted", kRemoteDevLibrary).c_str())) {
    if (!library_) throw std::runtime_error("the scripted companion library is not built");
    theSession = this;
    RemoteDevApi api{[](int /*kind*/) { return theSession; }, [](RemoteDevSession* /*session*/) {}};
    FindExport<RemoteDevEntryPoint>(library_.get(), "SetRemoteDevApi")(&api);
}

ScriptedDevice::~ScriptedDevice() {
    theSession = nullptr;
}

void ScriptedDevice::Say(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    waiting_ += bytes;
    // Cleared at once, so that IsDrained cannot be true between this call and the next Receive.
    drained_ = false;
}

void ScriptedDevice::Repeat(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    // A new string instead of a change to the old one, which the receiving thread may still be
    // reading.
    repeated_ = std::make_shared<std::string>(bytes);
    drained_ = false;
}

void ScriptedDevice::LoseLink() {
    const std::lock_guard lock(mutex_);
    linkLost_ = true;
}

bool ScriptedDevice::IsDrained() const {
    const std::lock_guard lock(mutex_);
    return drained_;
}

std::string ScriptedDevice::Heard() const {
    const std::lock_guard lock(mutex_);
    return heard_;
}

std::string ScriptedDevice::TakeHeard() {
    const std::lock_guard lock(mutex_);
    return std::exchange(heard_, {});
}

std::vector<TermSize> ScriptedDevice::Sizes() const {
    const std::lock_guard lock(mutex_);
    return sizes_;
}

std::vector<SshLoginBlock> ScriptedDevice::Logins() const {
    const std::lock_guard lock(mutex_);
    return logins_;
}

void ScriptedDevice::Interrupt(DeviceCall call, std::function<void()> action) {
    interruptedCall_ = call;
    interruption_ = std::move(action);
}

int ScriptedDevice::Connect(SshLoginBlock* login) {
    // Called before the lock is taken, since the mutex is not recursive and the callback may use
    // the device. Output that it queues is dropped below with the rest of the old session's.
    if (OnLogin) OnLogin();
    const std::lock_guard lock(mutex_);
    logins_.push_back(*login);
    StartSaying({});
    waiting_.clear();
    repeated_.reset();
    linkLost_ = false;
    inSession_ = LoginResult == kSshLoggedIn;
    return LoginResult;
}

void ScriptedDevice::Disconnect() {
    CheckCall();
    // Comes before the interruption, which thus already finds the session over.
    inSession_ = false;
    RunInterruption(DeviceCall::Disconnect);
}

void ScriptedDevice::Send(const void* bytes, int length) {
    CheckCall();
    sending_ = true;
    const std::string_view text(static_cast<const char*>(bytes), length);
    {
        // Held only for the record, so that OnHeard can answer with Say.
        const std::lock_guard lock(mutex_);
        heard_ += text;
    }
    if (OnHeard) OnHeard(text);
    sending_ = false;
    RunInterruption(DeviceCall::Send);
}

// Gives one byte however much is asked for, so every sequence reaches the terminal in pieces.
int ScriptedDevice::Receive(void* buffer, int /*maximum*/) {
    CheckCall();
    if (position_ == saying_.size()) {
        // Runs before new output is fetched, so what the action says or a link it loses counts in
        // this same call.
        if (!saying_.empty()) RunInterruption(DeviceCall::Receive);
        if (const int result = TakeNextOutput(); result <= 0) return result;
    }
    *static_cast<char*>(buffer) = saying_[position_++];
    return 1;
}

void ScriptedDevice::SetWindowSize(int columns, int rows) {
    CheckCall();
    RunInterruption(DeviceCall::SetWindowSize);
    const std::lock_guard lock(mutex_);
    sizes_.push_back({columns, rows});
}

void ScriptedDevice::CheckCall() {
    if (!inSession_ || sending_ || interrupted_) ++misuses_;
}

void ScriptedDevice::RunInterruption(DeviceCall call) {
    if (!interruption_ || call != interruptedCall_) return;
    interrupted_ = true;
    // Emptied before it runs, so a nested call does not start it again and the action may set up
    // the next one.
    std::exchange(interruption_, nullptr)();
    interrupted_ = false;
}

// Gives what Receive has to give.
int ScriptedDevice::TakeNextOutput() {
    const std::lock_guard lock(mutex_);
    // Queued output goes before the repeated text, which is shared and not copied. A lost link is
    // reported only when neither has anything left.
    StartSaying(waiting_.empty() ? repeated_
                                 : std::make_shared<std::string>(std::exchange(waiting_, {})));
    drained_ = saying_.empty();
    if (!drained_) return 1;
    return linkLost_ ? kReadLinkLost : 0;
}

void ScriptedDevice::StartSaying(SharedBytes bytes) {
    // Keeps BytesSaid steady: after 5 bytes, 0 + 5 becomes 5 + 0.
    saidBefore_ += std::exchange(position_, 0);
    beingSaid_ = std::move(bytes);
    // A view into the string just stored, so it has to be set after it.
    saying_ = beingSaid_ ? *beingSaid_ : std::string_view();
}

}  // namespace velm
