#include "shell/output_capture.h"

#include <algorithm>

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/geometry.h"
#include "core/engine/selection/selection_copy.h"

namespace velm {
namespace {

std::string TextUpToCursor(int firstLine) {
    const CellPosition start{0, firstLine};
    const CellPosition cursor{Display.CursorColumn, AbsoluteCursorLine()};
    return start < cursor ? CopyRangeToString(start, cursor).value_or("") : "";
}

}  // namespace

LineMark::LineMark(int absoluteLine)
    : linesBefore_(Buffer.LinesDropped + absoluteLine), clearCount_(Buffer.ClearCount) {}

LineMark LineMark::OldestLine() {
    return LineMark(0);
}

LineMark LineMark::BelowCursor() {
    return LineMark(AbsoluteCursorLine() + 1);
}

bool LineMark::BufferWasCleared() const {
    return clearCount_ != Buffer.ClearCount;
}

int LineMark::Line() const {
    if (BufferWasCleared()) return 0;
    return static_cast<int>(std::max<std::int64_t>(linesBefore_ - Buffer.LinesDropped, 0));
}

void OutputCapture::Restart(LineMark start) {
    start_ = start;
    pending_.clear();
}

void OutputCapture::Read(std::span<char> buffer) {
    if (start_.BufferWasCleared()) Restart(LineMark::OldestLine());
    std::span<char> room = MovePendingTo(buffer.first(buffer.size() - 1));
    if (!room.empty()) {
        pending_ = TextUpToCursor(start_.Line());
        room = MovePendingTo(room);
    }
    *room.data() = '\0';
}

std::span<char> OutputCapture::MovePendingTo(std::span<char> room) {
    const std::size_t count = pending_.copy(room.data(), room.size());
    pending_.erase(0, count);
    return room.subspan(count);
}

}  // namespace velm
