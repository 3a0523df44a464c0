// Mouse, wheel and focus events, for a device that has asked for them.
#pragma once

namespace velm {

enum class MouseEvent { Press = 1, Release, Motion, Wheel };
enum class MouseButton { Left, Middle, Right, WheelUp = Left, WheelDown = Middle };

// `x` and `y` are client pixels. True when the event was the device's, and so is not the view's.
bool SendMouseEvent(MouseEvent event, MouseButton button, int x, int y);
void SendFocusEvent(bool gained);
bool WheelSendsCursorKeys();

// Forgets the pointer, its buttons and the locator's state.
void ResetMouseState();

}  // namespace velm
