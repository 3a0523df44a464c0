// The DEC locator.
#pragma once

#include "core/engine/ascii.h"
#include "core/engine/geometry.h"
#include "core/engine/replies/mouse_reports.h"

namespace velm {

// DECEFR, DECELR, DECSLE, DECRQLP
void RunLocatorCommand(Byte final);

// Follows the pointer and its buttons in every tracking mode, since the device may ask any time.
void TrackPointer(MouseEvent event, MouseButton button, PixelPoint point);

// Reports the event last tracked, if the device has selected it. True when it had.
bool SendLocatorReport(MouseEvent event, MouseButton button);

void ResetLocator();

}  // namespace velm
