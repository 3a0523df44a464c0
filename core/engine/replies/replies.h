// The framing of replies, and the answers about the terminal's identity and status.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/engine/ascii.h"

namespace velm {

// A C1 control, or the escape sequence that stands for it.
std::string EncodeControl(Byte control, bool eightBit);

void SendCsiReply(std::string_view text);
void SendDcsReply(std::string_view text);
void SendOscReply(std::string_view text);

// The numbers in decimal, separated by semicolons.
std::string JoinParameters(std::initializer_list<std::int64_t> numbers);

// These read the parameters of the sequence at hand.
void SendPrimaryAttributes();    // DA1
void SendSecondaryAttributes();  // DA2
void SendTertiaryAttributes();   // DA3
void SendStatusReport();         // DSR
void SendDecDeviceStatus();      // DSR, DEC form

// Sets VtLevel and EightBitReplies from the settings.
void DeriveVtLevel();
// S7C1T, S8C1T
void SelectControlWidth(Byte final);

bool IsBracketedPasteOn();

}  // namespace velm
