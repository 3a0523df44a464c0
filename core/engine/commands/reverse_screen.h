// Showing the whole screen reversed, for good or as a visual bell.
#pragma once

namespace velm {

void SetReverseScreen(bool reversed);
void FlashScreen();

}  // namespace velm
