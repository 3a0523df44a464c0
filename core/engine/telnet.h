// Telnet option negotiation. The callers see to it that a telnet session is open.
#pragma once

namespace velm {

void NegotiateRemoteEcho();
void UpdateWindowSizeOption(int columns, int rows);

}  // namespace velm
