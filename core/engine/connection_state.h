// The engine's side of the connection: its two queues and how text is encoded for the device.
// The send path and the queues write it; the session control opens and closes it.
#pragma once

#include <array>
#include <string>

#include "core/engine/ascii.h"
#include "core/engine/terminal_settings.h"

namespace velm {

inline constexpr int kQueueSize = 1024;

// The unread bytes are Bytes[Offset .. Offset + Count - 1].
struct ByteQueue {
    std::array<Byte, kQueueSize> Bytes{};
    int Count = 0;
    int Offset = 0;

    // The queue must not be empty.
    Byte TakeFront() {
        --Count;
        return Bytes[Offset++];
    }
};

enum class ShiftState { SingleByte, Katakana, Kanji };

// What the encoding of one direction remembers between two bytes.
struct CodeState {
    bool LeadPending = false;
    Byte LeadByte = 0;
    ShiftState Shift = ShiftState::SingleByte;
};

// One direction of encoded text: to the device, or echoed to the screen.
struct TextEncoding {
    velm::KanjiCode KanjiCode = velm::KanjiCode::None;
    bool KatakanaByShift = false;
    CodeState State;
};

struct ConnectionState {
    bool Open = false;       // A session runs; only then do the queues take bytes.
    ByteQueue ReceiveQueue;  // Echoed and pushed-back bytes, read before the connection.
    ByteQueue SendQueue;

    // Copies of the settings, made by ResetCharacterSets.
    velm::Language Language = velm::Language::Utf8;
    velm::CrSendMode CrSendMode = velm::CrSendMode::Cr;
    TextEncoding Send;
    TextEncoding Echo;
    KanjiIn KanjiInKind = KanjiIn::Jis1978;
    KanjiOut KanjiOutKind = KanjiOut::Ascii;
    CodePage CodePageFrom = CodePage::None;
    CodePage CodePageTo = CodePage::None;

    bool Telnet = false;
    bool TelnetBinary = false;
    bool LineEditMode = false;

    // Telnet's text mode lets no CR stand alone.
    bool CrNeedsNul() const { return Telnet && !TelnetBinary; }

    // For the window title.
    bool TitleConnecting = false;
    bool IsSerialLine = false;
    std::string RemoteTitle;
};

inline ConnectionState Connection;

}  // namespace velm
