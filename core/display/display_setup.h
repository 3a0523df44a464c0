// The display's share of starting and ending a terminal window.
#pragma once

namespace velm {

// Runs before the window's handle is known.
void SetUpDisplay();
void TearDownDisplay();

}  // namespace velm
