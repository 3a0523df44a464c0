// Text on its way to the device, or echoed to the screen: line ends, code conversion, line editing.
#pragma once

#include <string_view>

namespace velm {

// Both take text in the ANSI code page and give the number of bytes taken.
int SendTypedText(std::string_view text);
int EchoTypedText(std::string_view text);

// Forgets a line that was being edited.
void ClearLineEdit();

}  // namespace velm
