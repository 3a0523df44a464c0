/*
 * Drives the parser in batches. ProcessReceivedBytes reads a first byte, opens a Batch that holds
 * the screen resources, and feeds bytes to the parser or the debug display until none is left,
 * time runs out or a handler sets a stop code. Handlers influence the running batch through the
 * file-level variables and Parser.ReceiveStopCode.
 */
#include "core/engine/parser/receive_loop.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "connection/protocol_functions.h"
#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser/debug_display.h"
#include "core/engine/parser/parser.h"
#include "core/engine/seam/caret.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/system.h"
#include "core/engine/seam/window.h"
#include "core/engine/sending/queues.h"
#include "core/engine/text/code_conversion.h"

namespace velm {
namespace {

constexpr std::uint32_t kBatchMilliseconds = 30;

// Few enough for a slow serial line, where each read may wait a millisecond.
constexpr int kBytesBetweenClockChecks = 32;

// Outlives the batch, so the countdown carries over from one to the next.
int BytesUntilClockCheck = 0;
bool BatchIsSpent = false;
int BytesHandedOver = 0;

// Holds the caret, the drawing context and the buffer for one batch.
class Batch {
public:
    Batch() {
        BatchIsSpent = false;
        HideTerminalCaret();
        InvalidateCursorCell(false);
        AcquireDrawDC();
        LockScreenBuffer();
        BeginOutputBatch();
    }
    // Updates are flushed while the buffer is still locked and the drawing context still held; the
    // caret comes back last.
    ~Batch() {
        FlushScreenUpdates();
        SyncCaretWidth();
        EndOutputBatch();
        UnlockScreenBuffer();
        ReleaseDrawDC();
        ShowTerminalCaret();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    bool HasTimeLeft() const {
        // After a reset to 32, the next 31 calls return here and the 32nd reads the clock.
        if (--BytesUntilClockCheck > 0) return true;
        BytesUntilClockCheck = kBytesBetweenClockChecks;
        return !BatchIsSpent && TickCount() - start_ < kBatchMilliseconds;
    }

private:
    std::uint32_t start_ = TickCount();
};

int ReadByte(Byte& byte) {
    // Bytes put back came earlier than anything still in the connection, so the queue must be
    // emptied first to keep the order.
    if (Connection.ReceiveQueue.Count == 0) [[likely]] {
        return ProtocolRead(&byte);
    }
    byte = Connection.ReceiveQueue.TakeFront();
    return 1;
}

// Read again, bytes that no graphics emulator took would hand over again, for ever.
void DropUnclaimedHandover() {
    ByteQueue& queue = Connection.ReceiveQueue;
    // The count is zeroed as it is read, so a handover is cleaned up once. If 3 bytes were handed
    // over and 2 remain in the queue, 2 are dropped.
    for (int left = std::min(std::exchange(BytesHandedOver, 0), queue.Count); left > 0; --left) {
        queue.TakeFront();
    }
}

}  // namespace

StopCode ProcessReceivedBytes() {
    DropUnclaimedHandover();
    Byte byte = 0;
    const int result = ReadByte(byte);
    if (result == kReadLinkLost) ReportConnectionLost();
    // Returns before a Batch exists, so an idle call does not touch the caret or lock the buffer.
    if (result <= 0) return StopCode::None;

    Parser.ReceiveStopCode = StopCode::None;
    RefreshLocalCodeCache();
    const Batch batch;
    const bool debugging = Parser.DebugDisplayMode != DebugDisplayMode::Off;
    // ReadByte stands last in the loop's condition, so that no byte is taken once the batch has to
    // end; it would be lost.
    do {
        if (debugging) [[unlikely]] {
            ShowByteForDebug(byte);
        } else {
            ParseByte(byte);
        }
    } while (Parser.ReceiveStopCode == StopCode::None && batch.HasTimeLeft() && ReadByte(byte) > 0);

    if (Parser.ReceiveStopCode == StopCode::GraphicsHandover) Parser.ParseMode = ParseMode::Text;
    return Parser.ReceiveStopCode;
}

void NoteSlowOperation() {
    // The next decrement gives -1, which sends HasTimeLeft to the clock.
    BytesUntilClockCheck = 0;
}

void NoteVerySlowOperation() {
    // Both steps are needed, because BatchIsSpent is looked at only once the countdown has run
    // out.
    NoteSlowOperation();
    BatchIsSpent = true;
}

void HandOverToGraphics(std::initializer_list<Byte> bytes) {
    const int before = Connection.ReceiveQueue.Count;
    // Put back last byte first, so that the first ends up at the head.
    std::for_each(std::rbegin(bytes), std::rend(bytes), PushBackReceivedByte);
    // Counts what the queue really gained, not the length of the list, so that the later cleanup
    // drops no other bytes.
    BytesHandedOver += Connection.ReceiveQueue.Count - before;
    Parser.ReceiveStopCode = StopCode::GraphicsHandover;
}

}  // namespace velm
