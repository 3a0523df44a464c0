// The send queue and the receive queue. While no session is open they swallow what they are given.
#pragma once

#include <string_view>

#include "core/engine/ascii.h"

namespace velm {

// These give the number of input bytes taken. The first two apply the telnet rules.
int QueueSend(std::string_view bytes);
int QueueEcho(std::string_view bytes);
int AddToSendQueue(std::string_view bytes);

// Appends the bytes as they are, all or none.
bool AddWholeToReceiveQueue(std::string_view bytes);

// Writes the send queue to the connection.
void FlushSendQueue();

// Sends all of `bytes` through the send queue now, so that they keep their order with keys and
// text.
void SendThroughQueue(std::string_view bytes);

// Makes `byte` the next one that the parser reads. Dropped when the queue is full.
void PushBackReceivedByte(Byte byte);

}  // namespace velm
