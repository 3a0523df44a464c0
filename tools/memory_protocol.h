// A connection whose device is a block of memory, for the tools and the tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "connection/comm_protocol.h"

namespace velm {

class MemoryProtocol final : public CCommProtocol {
public:
    // Makes a new one the current protocol.
    static MemoryProtocol& Install() {
        CurrentProtocol = std::make_unique<MemoryProtocol>();
        return static_cast<MemoryProtocol&>(*CurrentProtocol);
    }

    // Replaces what the device has yet to say.
    void SetInput(std::string bytes) {
        input_ = std::move(bytes);
        Rewind();
    }
    void Rewind() { position_ = 0; }
    bool HasInput() const { return position_ < input_.size(); }
    // Reads report a lost link once the input has run out.
    void LoseLink() { resultWhenEmpty_ = kReadLinkLost; }

    // Runs at every write, to play a slow device.
    void OnWrite(std::function<void()> action) { onWrite_ = std::move(action); }

    // What the terminal wrote since the last call.
    std::string TakeOutput() { return std::exchange(output_, {}); }
    const std::vector<TermSize>& ReportedSizes() const { return sizes_; }

    int Open(const void* /*parameters*/) override { return 0; }
    int Close() override { return 0; }
    // Called for every byte. On a line of its own in the cache, so that code added elsewhere does
    // not move it and sway every figure of the benchmark.
    [[gnu::aligned(64)]] int Read(std::uint8_t* byte) override {
        if (!HasInput()) return resultWhenEmpty_;
        *byte = input_[position_++];
        return 1;
    }
    int Write(const void* bytes, int length) override {
        if (onWrite_) onWrite_();
        output_.append(static_cast<const char*>(bytes), length);
        return 0;
    }
    int SetTermSize(const TermSize* size) override {
        sizes_.push_back(*size);
        return 1;
    }

private:
    std::string input_;
    std::size_t position_ = 0;
    int resultWhenEmpty_ = 0;
    std::function<void()> onWrite_;
    std::string output_;
    std::vector<TermSize> sizes_;
};

}  // namespace velm
