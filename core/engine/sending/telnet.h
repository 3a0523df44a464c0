// Telnet option negotiation. The callers see to it that a telnet session is open.
#pragma once

#include <array>
#include <cstdio>

#include "connection/protocol_functions.h"
#include "core/engine/ascii.h"

namespace velm {

inline constexpr Byte kIac = 255;

enum class TelnetCommand : Byte {
    EndSubnegotiation = 240,
    Subnegotiation = 250,
    Do = 253,
    Dont = 254,
};

inline constexpr Byte kEchoOption = 1;
inline constexpr Byte kWindowSizeOption = 31;
inline constexpr int kTelnetOptionCount = 35;

// The device's side of one option, by the Q method of RFC 1143.
enum class OptionState { No, Yes, WantNo, WantYes };
struct RemoteOption {
    OptionState State = OptionState::No;
    bool OppositeQueued = false;
};

struct TelnetState {
    std::array<RemoteOption, kTelnetOptionCount> Options{};
    bool WindowSizeAgreed = false;
    TermSize LastWindowSize;
    std::FILE* Log = nullptr;  // Not owned. Takes what is sent, in hexadecimal.
};

inline TelnetState Telnet;

// Options beyond the table are ignored.
void EnableRemoteOption(Byte option);
void DisableRemoteOption(Byte option);
// Has the device echo exactly when the terminal does not.
void NegotiateRemoteEcho();

void SendTelnetCommand(TelnetCommand command, Byte option);
// NAWS, RFC 1073
void SendWindowSizeOption();
void UpdateWindowSizeOption(int columns, int rows);

}  // namespace velm
