// What the device has printed since the host's last command line. Use it under the TerminalLock.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velm {

// Names a line of text for as long as the buffer keeps it, whatever its number becomes.
class LineMark {
public:
    static LineMark OldestLine();
    static LineMark BelowCursor();

    bool BufferWasCleared() const;
    // The line's absolute number now; 0 once it is gone.
    int Line() const;

private:
    explicit LineMark(int absoluteLine);

    std::int64_t linesBefore_;  // Those that have left the buffer included.
    std::uint32_t clearCount_;
};

class OutputCapture {
public:
    // From column 0 of that line.
    void Restart(LineMark start);

    // Fills `buffer`, which is not empty, with text and a NUL: first what did not fit last time,
    // then the text from the start to the cursor. The start stays where it is.
    void Read(std::span<char> buffer);

private:
    // Gives the room that is left.
    std::span<char> MovePendingTo(std::span<char> room);

    LineMark start_ = LineMark::OldestLine();
    std::string pending_;
};

}  // namespace velm
