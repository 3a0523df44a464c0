#include "core/engine/sending/queues.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "connection/protocol_functions.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/sending/telnet.h"

namespace velm {
namespace {

int LengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

int FreeSpace(const ByteQueue& queue) {
    return kQueueSize - queue.Count;
}

void MoveUnreadBytes(ByteQueue& queue, int offset) {
    if (offset == queue.Offset) return;
    std::memmove(queue.Bytes.data() + offset, queue.Bytes.data() + queue.Offset, queue.Count);
    queue.Offset = offset;
}

bool AppendWhole(ByteQueue& queue, std::string_view bytes) {
    if (!Connection.Open) return true;
    if (LengthOf(bytes) > FreeSpace(queue)) return false;
    MoveUnreadBytes(queue, 0);
    std::ranges::copy(bytes, queue.Bytes.begin() + queue.Count);
    queue.Count += LengthOf(bytes);
    return true;
}

std::string TelnetUnit(char character) {
    if (character == kCr && Connection.CrNeedsNul()) return {kCr, kNul};
    if (static_cast<Byte>(character) == kIac && Connection.Telnet) return {character, character};
    return {character};
}

int AppendTelnetUnits(ByteQueue& queue, std::string_view bytes) {
    int taken = 0;
    while (taken < LengthOf(bytes) && AppendWhole(queue, TelnetUnit(bytes[taken]))) ++taken;
    return taken;
}

}  // namespace

int QueueSend(std::string_view bytes) {
    return AppendTelnetUnits(Connection.SendQueue, bytes);
}

int QueueEcho(std::string_view bytes) {
    return AppendTelnetUnits(Connection.ReceiveQueue, bytes);
}

int AddToSendQueue(std::string_view bytes) {
    if (Connection.Open) bytes = bytes.substr(0, FreeSpace(Connection.SendQueue));
    AppendWhole(Connection.SendQueue, bytes);
    return LengthOf(bytes);
}

bool AddWholeToReceiveQueue(std::string_view bytes) {
    return AppendWhole(Connection.ReceiveQueue, bytes);
}

void FlushSendQueue() {
    ByteQueue& queue = Connection.SendQueue;
    if (queue.Count == 0) return;
    // Emptied first: a write may pump messages, and a key among them flushes the queue too.
    const auto first = queue.Bytes.begin() + std::exchange(queue.Offset, 0);
    const std::string bytes(first, first + std::exchange(queue.Count, 0));
    ProtocolWrite(bytes.data(), LengthOf(bytes));
}

void SendThroughQueue(std::string_view bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(QueueSend(bytes));
        FlushSendQueue();
        NoteSlowOperation();  // A write to a slow line blocks.
    }
}

void PushBackReceivedByte(Byte byte) {
    ByteQueue& queue = Connection.ReceiveQueue;
    if (!Connection.Open || FreeSpace(queue) == 0) return;
    if (queue.Offset == 0) MoveUnreadBytes(queue, 1);
    queue.Bytes[--queue.Offset] = byte;
    ++queue.Count;
}

}  // namespace velm
