// What CR, LF, BS and HT do to the cursor.
#pragma once

namespace velm {

void CarriageReturn();
void LineFeed();
void Backspace();
void HorizontalTab();

// An automatic wrap: the next line is marked as continuing this one.
void WrapLine();

}  // namespace velm
