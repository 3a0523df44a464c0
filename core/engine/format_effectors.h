// What CR, LF, BS and HT do to the cursor.
#pragma once

namespace velm {

void CarriageReturn();
void LineFeed();
void Backspace();
void HorizontalTab();

// The carriage return and line feed of an automatic wrap. While the settings mark continued lines
// they leave the cursor where it is.
void WrapLine();

}  // namespace velm
