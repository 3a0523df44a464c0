#include "core/engine/sending/telnet.h"

#include <cstdint>
#include <span>
#include <vector>

#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

void LogHexByte(Byte byte) {
    std::fprintf(Telnet.Log, " %02X", byte);
}

void LogTelnetBytes(std::span<const Byte> bytes) {
    std::fputs("\r\n>", Telnet.Log);
    for (const Byte byte : bytes) LogHexByte(byte);
}

void SendAndLog(std::span<const Byte> bytes) {
    ProtocolWrite(bytes.data(), static_cast<int>(bytes.size()));
    if (Telnet.Log) LogTelnetBytes(bytes);
}

void AppendSize(std::vector<Byte>& message, std::uint16_t size) {
    for (const Byte byte : {LeadByteOf(size), TrailByteOf(size)}) {
        message.push_back(byte);
        if (byte == kIac) message.push_back(kIac);
    }
}

void RequestRemoteOption(Byte option, bool enable) {
    if (option >= kTelnetOptionCount) return;
    RemoteOption& remote = Telnet.Options[option];
    switch (remote.State) {
        case OptionState::No:
            if (!enable) return;
            remote.State = OptionState::WantYes;
            return SendTelnetCommand(TelnetCommand::Do, option);
        case OptionState::Yes:
            if (enable) return;
            remote.State = OptionState::WantNo;
            return SendTelnetCommand(TelnetCommand::Dont, option);
        case OptionState::WantNo: remote.OppositeQueued = enable; return;
        case OptionState::WantYes: remote.OppositeQueued = !enable; return;
    }
}

}  // namespace

void EnableRemoteOption(Byte option) {
    RequestRemoteOption(option, true);
}

void DisableRemoteOption(Byte option) {
    RequestRemoteOption(option, false);
}

void NegotiateRemoteEcho() {
    if (Settings.LocalEcho) {
        DisableRemoteOption(kEchoOption);
    } else {
        EnableRemoteOption(kEchoOption);
    }
}

void SendTelnetCommand(TelnetCommand command, Byte option) {
    SendAndLog(std::array{kIac, static_cast<Byte>(command), option});
}

void SendWindowSizeOption() {
    std::vector<Byte> message{kIac, static_cast<Byte>(TelnetCommand::Subnegotiation),
                              kWindowSizeOption};
    AppendSize(message, Telnet.LastWindowSize.columns);
    AppendSize(message, Telnet.LastWindowSize.rows);
    message.push_back(kIac);
    message.push_back(static_cast<Byte>(TelnetCommand::EndSubnegotiation));
    SendAndLog(message);
}

void UpdateWindowSizeOption(int columns, int rows) {
    const TermSize size{columns, rows};
    if (!Telnet.WindowSizeAgreed || size == Telnet.LastWindowSize) return;
    Telnet.LastWindowSize = size;
    SendWindowSizeOption();
}

}  // namespace velm
