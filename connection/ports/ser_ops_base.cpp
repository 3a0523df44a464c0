/*
 * Repeats partial writes until the whole length is written, and queues what a read has delivered.
 */
#include "connection/ports/ser_ops_base.h"

namespace velm {

int CSerOpsBase::WriteAll(const void* bytes, int length) {
    for (int done = 0; done < length;) {
        const int written = RawWrite(static_cast<const char*>(bytes) + done, length - done);
        if (written < 0) return kPortWriteFailed;
        done += written;
    }
    return kPortOk;
}

int CSerOpsBase::Deliver(const Block& block, int readResult) {
    // Zero and kPortError bypass the queue, which takes only non-empty blocks.
    if (readResult > 0) AppendToRxQueue(State.Queue, std::span(block).first(readResult));
    return readResult;
}

}  // namespace velm
