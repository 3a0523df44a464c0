#include "core/engine/sending/send_path.h"

#include <string>

#include "connection/protocol_functions.h"
#include "core/engine/connection_state.h"
#include "core/engine/sending/queues.h"
#include "core/engine/text/text_encoder.h"

namespace velm {
namespace {

constexpr char kEraseEchoedLine[] = "\e[G\e[K";

// In line-edit mode, what was typed since the last CR. It always fits into the send queue.
std::string EditedLine;

// Not so the second half of a character, whatever its value.
bool IsEditingKey(const TextEncoding& encoding, Byte byte, Byte key) {
    return Connection.LineEditMode && byte == key && !encoding.State.LeadPending;
}

void SendEncoded(std::string_view bytes) {
    AddToSendQueue(bytes);
    FlushSendQueue();
}

// False when the line has no room for the unit.
bool EditLine(Byte byte, EncodedUnit unit) {
    if (IsEditingKey(Connection.Send, byte, kBs)) {
        if (!EditedLine.empty()) EditedLine.pop_back();
        unit.Character.clear();
    } else if (IsEditingKey(Connection.Send, byte, kNak)) {
        EditedLine.clear();
        unit.Character.clear();
    }
    const std::string bytes = unit.Shifts + unit.Character;
    if (EditedLine.size() + bytes.size() > kQueueSize) return false;
    EditedLine += bytes;
    if (IsEditingKey(Connection.Send, byte, kCr)) {
        SendEncoded(EditedLine);
        EditedLine.clear();
    }
    return true;
}

void SendUnit(const EncodedUnit& unit) {
    const std::string bytes = unit.Shifts + unit.Character;
    if (!IsMultibyteLanguage(Connection.Language)) {
        SendEncoded(bytes);
    } else if (!bytes.empty()) {
        ProtocolWrite(bytes.data(), static_cast<int>(bytes.size()));
    }
}

bool SendTypedByte(Byte byte) {
    const EncodedUnit unit = EncodeTextByte(Connection.Send, byte);
    if (!Connection.LineEditMode) {
        SendUnit(unit);
    } else if (!EditLine(byte, unit)) {
        return false;
    }
    Connection.Send.State = unit.NextState;
    return true;
}

bool EchoTypedByte(Byte byte) {
    EncodedUnit unit = EncodeTextByte(Connection.Echo, byte);
    if (IsEditingKey(Connection.Echo, byte, kNak)) unit.Character = kEraseEchoedLine;
    if (!AddWholeToReceiveQueue(unit.Shifts + unit.Character)) return false;
    Connection.Echo.State = unit.NextState;
    return true;
}

// Offers the bytes to `take` until it refuses one.
int CountTaken(std::string_view text, bool (*take)(Byte)) {
    int taken = 0;
    for (const char character : text) {
        if (!take(character)) break;
        ++taken;
    }
    return taken;
}

}  // namespace

int SendTypedText(std::string_view text) {
    FlushSendQueue();
    return CountTaken(text, SendTypedByte);
}

int EchoTypedText(std::string_view text) {
    return Connection.Open ? CountTaken(text, EchoTypedByte) : static_cast<int>(text.size());
}

void ClearLineEdit() {
    EditedLine.clear();
}

}  // namespace velm
